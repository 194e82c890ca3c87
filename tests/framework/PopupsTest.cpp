// Popups over the shipped container: the sample chain, the wrong-event errors, the container's check and a
// popup raised again while it fades out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/data/GameEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "FrameworkTestSupport.h"
#include "framework/popups/PopupContainer.h"
#include "framework/popups/PopupInitializer.h"
#include "framework/popups/SamplePopups.h"
#include "framework/shop/Skin.h"
#include "framework/tutorial/TutorialPopup.h"
#include "support/Harness.h"

using namespace engine;
using frameworktest::Configure;
using frameworktest::HasLine;

namespace {

constexpr const char* kPopups = "resources/Framework/Popups/";

// Gives each test a canvas whose transform is the parent of the popups. Initialise makes them from
// a container, after which they are addressed by index, in the order of the container's entries.
class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& canvasGo = h.Create("Popups");
        canvasGo.AddComponent<RectTransform>();
        canvasGo.AddComponent<Canvas>();
        pool = &canvasGo.GetTransform();
    }
    // The object stays inactive while its component is added and configured, so the initializer
    // finds its container and pool already set when activation starts it. The popups exist when
    // this returns.
    void Initialise(Object* container) {
        GameObject& go = h.Create("PopupInitializer");
        go.SetActive(false);
        auto& initializer = go.AddComponent<framework::PopupInitializer>();
        // The field values are only names; the map in the last argument says which object each
        // name stands for.
        Configure(initializer, {{"_popupContainer", {{"ref", "container"}}}, {"_popupPool", {{"ref", "pool"}}}},
                  {{"container", container}, {"pool", pool}});
        go.SetActive(true);
    }
    template <class T>
    T& Event(const std::string& name) {
        return *AssetDatabase::Current().Load<T>(std::string(kPopups) + name);
    }
    GameObject& Popup(int index) { return *pool->GetGameObject().Children()[static_cast<std::size_t>(index)]; }
    CanvasGroup& Group(int index) { return *Popup(index).GetComponent<CanvasGroup>(); }
    // Shown and Hidden are not opposites: in the middle of a fade both are false, so a test that
    // expects either also proves that the fade has finished. Each checks the input flags along
    // with the alpha, since a transparent popup that still blocks raycasts would swallow clicks.
    bool Shown(int index) { return Group(index).Alpha() == 1.0f && Group(index).Interactable() && Group(index).BlocksRaycasts(); }
    bool Hidden(int index) { return Group(index).Alpha() == 0.0f && !Group(index).Interactable() && !Group(index).BlocksRaycasts(); }
    void PressClose(int index) {
        GameObject* close = FindIn(Popup(index), "CloseButton");
        ASSERT_NE(close, nullptr);
        close->GetComponent<Button>()->OnClick().Invoke();
    }
    // Searches depth first, starting with the object itself, and returns the first match or null
    // when no descendant has the name.
    static GameObject* FindIn(GameObject& o, const std::string& name) {
        if (o.Name() == name) return &o;
        for (const auto& child : o.Children())
            if (GameObject* found = FindIn(*child, name)) return found;
        return nullptr;
    }

    engine::testing::Harness h;
    Transform* pool = nullptr;
};

TEST_F(PopupsTest, ThePopupsAreMadeInContainerOrderHiddenUnderThePool) {
    Initialise(AssetDatabase::Current().Load(std::string(kPopups) + "PopupContainer"));
    // The size is asserted first because Popup indexes the children without a bounds check.
    ASSERT_EQ(pool->GetGameObject().Children().size(), 4u);
    const char* names[] = {"SettingsPopup(Clone)", "OtherPopup(Clone)", "OtherPopupWithParams(Clone)", "TutorialPopup(Clone)"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Popup(i).Name(), names[i]);
        EXPECT_TRUE(Hidden(i)) << names[i];
    }
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

// Closing one popup opens the next: settings, then the other popup, then the one with parameters,
// whose body is built from the values its event carries.
TEST_F(PopupsTest, TheSampleChainEndsOnTheParamsPopupWithSample999) {
    Initialise(AssetDatabase::Current().Load(std::string(kPopups) + "PopupContainer"));
    Event<GameEvent>("OpenSettingsPopup").Raise();
    // 0.3 seconds falls inside the fade and 0.6 in total lies past its end. The waits of 0.6
    // further down cover one popup fading out and its successor fading in together.
    h.RunFor(0.3f);
    EXPECT_FALSE(Group(0).Interactable()) << "no input while fading in";
    h.RunFor(0.3f);
    EXPECT_TRUE(Shown(0));
    PressClose(0);
    h.RunFor(0.6f);
    EXPECT_TRUE(Hidden(0));
    EXPECT_TRUE(Shown(1));
    PressClose(1);
    h.RunFor(0.6f);
    EXPECT_TRUE(Hidden(1));
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(FindIn(Popup(2), "Body")->GetComponent<Text>()->GetText(), "Sample 999");
    PressClose(2);
    h.RunFor(0.6f);
    EXPECT_TRUE(Hidden(2));
    PressClose(0);  // a hidden popup no longer listens to its button
    h.RunFor(0.6f);
    // Had the hidden settings popup still heard its button, the press would have opened this one
    // again.
    EXPECT_TRUE(Hidden(1));
}

TEST_F(PopupsTest, AWrongEventIsLoggedAtCreationAndDestructionAndThePopupNeverShows) {
    framework::PopupContainer container;
    GameEvent plain;
    auto& withParams = Event<framework::OtherPopupWithParamsEvent>("OpenOtherPopupWithParams");
    // The two entries are crossed: a plain event is given to the popup that wants parameters, and
    // the event with parameters to a popup that takes none.
    container.datas.push_back({&plain, AssetDatabase::Current().Load<Template>("templates/Framework/Popups/OtherPopupWithParams")});
    container.datas.push_back({&withParams, AssetDatabase::Current().Load<Template>("templates/Framework/Popups/SettingsPopup")});
    Initialise(&container);
    const std::string paramsError = "Cannot convert type engine::GameEvent to framework::OtherPopupWithParamsEvent";
    const std::string noParamError = "Cannot convert type framework::OtherPopupWithParamsEvent to engine::GameEvent";
    EXPECT_EQ(h.Log().Count(LogLevel::Error), 2);
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, paramsError));
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error, noParamError));
    // Neither popup could subscribe to its event, so raising both has to leave them hidden.
    plain.Raise();
    withParams.Raise({"Sample", 1});
    h.RunFor(0.6f);
    EXPECT_TRUE(Hidden(0));
    EXPECT_TRUE(Hidden(1));
    // Destroying the pool takes both popups with it. Each meets its wrong event once more on the
    // way out, which brings the errors from 2 to 4.
    Destroy(pool->GetGameObject());
    h.Step();
    EXPECT_EQ(h.Log().Count(LogLevel::Error), 4) << frameworktest::ErrorText(h.Log());
}

TEST_F(PopupsTest, AContainerIsCheckedUpToItsFirstEntryWithoutAnEvent) {
    framework::Skin notAnEvent;
    GameEvent event;
    framework::PopupContainer container;
    // The first entry is valid, the second is reported, and the third has no event and ends the
    // check. The last entry is as wrong as the second but is not reached, so there is one error
    // and not two.
    container.datas = {{&event, nullptr}, {&notAnEvent, nullptr}, {nullptr, nullptr}, {&notAnEvent, nullptr}};
    container.Validate();
    EXPECT_EQ(h.Log().Count(LogLevel::Error), 1);
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error,
                        "Cannot use this type of event framework::Skin \n Popup events must be data-asset events "
                        "(engine::GameEvent or an engine::RecordEvent)."));
    // The shipped container passes, when it loads.
    h.Log().Clear();
    // The log was cleared just before, so the emptiness checked next speaks of this load alone.
    ASSERT_NE(AssetDatabase::Current().Load(std::string(kPopups) + "PopupContainer"), nullptr);
    EXPECT_TRUE(h.Log().Errors().empty()) << frameworktest::ErrorText(h.Log());
}

TEST_F(PopupsTest, ATemplateWithoutAPopupIsAnError) {
    framework::PopupContainer container;
    GameEvent event;
    // This template loads, but nothing in it is a popup, so the error comes from the initializer
    // and not from a missing asset. The message names the template by its path with the extension,
    // although it was loaded without one.
    container.datas.push_back({&event, AssetDatabase::Current().Load<Template>("templates/Framework/Shop/ShopTab")});
    Initialise(&container);
    EXPECT_TRUE(HasLine(h.Log(), LogLevel::Error,
                        "[PopupInitializer] The popup templates/Framework/Shop/ShopTab.json cannot be initialised"))
        << frameworktest::ErrorText(h.Log());
}

TEST_F(PopupsTest, APopupRaisedAgainWhileFadingOutEndsShownWithItsTextAndCloseHandler) {
    Initialise(AssetDatabase::Current().Load(std::string(kPopups) + "PopupContainer"));
    auto& show = *AssetDatabase::Current().Load<framework::TutorialPopupEvent>("resources/Framework/Tutorial/DefaultShowTutorialPopup");
    auto& close = *AssetDatabase::Current().Load<GameEvent>("resources/Framework/Tutorial/CloseTutorialPopup");
    // The tutorial popup is the fourth entry of the container, hence index 3.
    Text& label = *FindIn(Popup(3), "Text")->GetComponent<Text>();
    framework::TutorialPopupData data;
    data.Text = "First";
    show.Raise(data);
    h.RunFor(0.7f);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(label.GetText(), "First");
    close.Raise();
    // After 0.2 seconds the fade-out is still under way, so the next raise has to take over from
    // it. A completion left over from that fade would hide the popup and empty its label after the
    // new text was set.
    h.RunFor(0.2f);
    data.Text = "Second";
    show.Raise(data);
    h.RunFor(0.7f);
    EXPECT_TRUE(Shown(3));
    EXPECT_EQ(label.GetText(), "Second") << "the late hide did not empty it";
    // Closing once more shows that the second raise left the close handler connected, and that a
    // hide allowed to finish does empty the label.
    close.Raise();
    h.RunFor(0.6f);
    EXPECT_TRUE(Hidden(3));
    EXPECT_EQ(label.GetText(), "");

    // A popup without parameters likewise.
    Event<GameEvent>("OpenSettingsPopup").Raise();
    // The same interruption by way of the button: shown in full, closed, then raised again 0.2
    // seconds into the fade-out.
    h.RunFor(0.6f);
    PressClose(0);
    h.RunFor(0.2f);
    Event<GameEvent>("OpenSettingsPopup").Raise();
    h.RunFor(0.6f);
    EXPECT_TRUE(Shown(0));
}

}  // namespace
