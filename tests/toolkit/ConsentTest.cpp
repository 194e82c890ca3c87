// The consent flow: the prompt request and its bus events, answers with their placement, the first agreement on a
// device, the auto-show rule after a level, the settings switch and the consent view template.
#include <gtest/gtest.h>

#include <array>

#include "engine/assets/Template.h"
#include "engine/core/WallClock.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/net/WebBrowser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fixtures/ToolkitFakes.h"
#include "fixtures/ToolkitTestSupport.h"
#include "toolkit/data/SDKSettings.h"
#include "toolkit/gdpr/ConsentView.h"
#include "toolkit/gdpr/LearnMoreAboutWebIndexingButton.h"
#include "toolkit/gdpr/WebIndexingSettingsView.h"
#include "toolkit/monetization/ConsentShowRules.h"
#include "toolkit/monetization/MonetisationManager.h"

using namespace toolkit;
using engine::WallClock;

namespace {

// The facade with statistics, scripted remote values and a consent manager over a fake implementation.
class Consent : public ::testing::Test {
protected:
    // The member initialisers have already run here, so the harness, the remote fakes and the bus
    // recorder exist before Build creates the manager.
    Consent() { Build(); }

    // Puts a new statistic and a new manager into the facade. The statistic goes first because the
    // manager is built with a reference to it, and both raw pointers are taken before ownership
    // moves to the facade. The placeholder holder only satisfies the constructor;
    // SetImplementation then swaps in the fake that the tests drive. A second call, as in the
    // relaunch test, repoints stats and consent at the new objects.
    void Build() {
        auto& facade = TorvexToolKit::Instance();
        auto statistic = std::make_unique<GameStatistic>();
        stats = statistic.get();
        TorvexToolKit::TestSeam::Install(facade, std::move(statistic));
        auto made = std::make_unique<MonetisationManager>(std::make_shared<FakeHolder>(), *stats);
        consent = made.get();
        TorvexToolKit::TestSeam::Install(facade, std::move(made));
        consent->SetImplementation(fake);
    }
    // Raises one Start per level. level_number begins at 1 again on each call, but the session
    // count adds up over calls: Levels(3) and then Levels(1) gives session level 4, although the
    // last event says level 1.
    void Levels(int count) {
        for (int i = 0; i < count; ++i)
            EventsObserver::Instance().RaiseEvent("Start", EventPayload{{"level_number", i + 1},
                                                                        {"level_cycle_number", 0},
                                                                        {"level_index", i + 1},
                                                                        {"level_type", "Regular"}});
    }
    // Integer settings are scripted as text. The main remote is marked initialized as well, and a
    // value stays in force until the map is cleared.
    void Remote(const char* key, const char* value) {
        remote.main->initialized = true;
        remote.factory->plain.intValue->values[key] = value;
    }
    struct FakeHolder : toolkittest::FakeConsent {};

    // Must stay the first member: the bus belongs to the current runtime, so the recorder below
    // would attach to another bus if it were built before the harness. Members are destroyed in
    // reverse, so the recorder also goes before the harness.
    engine::testing::Harness h;
    toolkittest::ScriptedRemote remote;
    // Shared by the test and the manager. Build hands the same object to each manager it makes, so
    // the call log and the applied flag carry over a simulated relaunch.
    std::shared_ptr<toolkittest::FakeConsent> fake = std::make_shared<toolkittest::FakeConsent>();
    GameStatistic* stats = nullptr;
    MonetisationManager* consent = nullptr;
    // Only these four names are recorded; the Start, Win and Fail events that tests raise do not
    // appear in the list.
    toolkittest::BusRecorder heard{EventsObserver::Instance(),
                                   {"ConsentShown", "ConsentAgreed", "ConsentDeclined", "ConsentClosed"}};
};

TEST_F(Consent, APromptRequestShowsTheDefaultViewAndTellsTheBus) {
    consent->ShowConsent("settings");
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"default:settings"}));
    ASSERT_EQ(heard.Names(), (std::vector<std::string>{"ConsentShown"}));
    // The assertion above stops the test when nothing was heard, so the index is valid here. Entry
    // order is checked too: a shown event lists the placement first, while an answer lists the
    // type first.
    const auto& p = *heard.raised[0].payload;
    EXPECT_EQ(p.Entries()[0].first, "consent_placement");
    EXPECT_EQ(p.Get<std::string>("consent_placement"), "settings");
    EXPECT_EQ(p.Get<std::string>("consent_type"), "default");
}

// An answer's own placement is used for that answer alone and does not replace the remembered one.
// The request stores "settings", the refusal reports "before_level", and the close after it
// reports "settings" again.
TEST_F(Consent, AnAnswerWithoutAPlacementCarriesTheLastRequestedOne) {
    std::vector<bool> states;
    auto id = consent->ConsentStateChanged.Add([&](bool s) { states.push_back(s); });
    consent->ShowConsent("settings");
    fake->agree.Raise("");
    fake->disagree.Raise("before_level");
    fake->back.Raise("");
    ASSERT_EQ(heard.Names(), (std::vector<std::string>{"ConsentShown", "ConsentAgreed", "ConsentDeclined", "ConsentClosed"}));
    EXPECT_EQ(heard.raised[1].payload->Entries()[0].first, "consent_type");
    EXPECT_EQ(heard.raised[1].payload->Get<std::string>("consent_placement"), "settings");
    EXPECT_EQ(heard.raised[2].payload->Get<std::string>("consent_placement"), "before_level");
    EXPECT_EQ(heard.raised[3].payload->Get<std::string>("consent_placement"), "settings");
    // Agreeing reports true and declining reports false. Closing is no answer, so three bus events
    // give only two state changes.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // The handler captures the local vector by reference, and the manager outlives this function
    // body, so the handler has to go first.
    consent->ConsentStateChanged.Remove(id);
}

// The stored key decides: while it is missing, an agreement sets the session flag and writes 1.
// Once it exists, later agreements leave the flag alone.
TEST_F(Consent, OnlyTheFirstAgreementOnADeviceMarksTheRun) {
    fake->agree.Raise("settings");
    EXPECT_TRUE(consent->IsAppliedInThisSession);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MonetisationManager::UnderConsentKey), 1);

    // A relaunch on the same device: the key is there, so a new agreement does not mark the run.
    TorvexToolKit::TestSeam::Clear(TorvexToolKit::Instance());
    // Only the remote fakes and the facade's objects are renewed. The harness stays, and with it
    // the stored preferences, which is what makes this a relaunch on the same device and not a
    // first run on a new one.
    remote = toolkittest::ScriptedRemote();
    Build();
    EXPECT_FALSE(consent->IsAppliedInThisSession);
    fake->agree.Raise("settings");
    EXPECT_FALSE(consent->IsAppliedInThisSession);
}

// The request count is never reset, so each later check for 1 means that no further prompt was
// asked for since session level 3. Both Win and Fail make the presenter look at its rules.
TEST_F(Consent, TheAutoPresenterOffersThePromptByLevelLaunchAndCooldown) {
    auto requests = [&] {
        int n = 0;
        for (auto& c : fake->calls) n += c == "default:before_level";
        return n;
    };
    Levels(3);
    EventsObserver::Instance().RaiseEvent("Win", EventPayload{});
    EXPECT_EQ(requests(), 1) << "SessionLevel 3 with the defaults";
    Levels(1);
    EventsObserver::Instance().RaiseEvent("Fail", EventPayload{});
    EXPECT_EQ(requests(), 1) << "SessionLevel 4";

    // The count goes from 4 to 6 and stays there, since no Start is raised in the rest of the
    // test. All the remaining checks therefore run at the same session level.
    Levels(2);  // 6
    fake->applied = true;
    EventsObserver::Instance().RaiseEvent("Win", EventPayload{});
    EXPECT_EQ(requests(), 1) << "consent applied";
    fake->applied = false;

    struct Case {
        const char* key;
        const char* value;
    } never[] = {{"bright_show_level_cycle", "0"}, {"bright_launch_session", "0"}, {"bright_show_cd", "-1"},
                 {"bright_launch_session", "2"}};
    // Each case starts from an empty map, so exactly one setting differs from the defaults when
    // Win is raised. The launch setting appears twice because both 0 and 2 have to keep the prompt
    // away in this run.
    for (const auto& c : never) {
        remote.factory->plain.intValue->values.clear();
        Remote(c.key, c.value);
        // Shows that consent is still missing, so an absent request cannot be put down to consent
        // having been given.
        EXPECT_FALSE(consent->IsConsentApplyed());
        EventsObserver::Instance().RaiseEvent("Win", EventPayload{});
        EXPECT_EQ(requests(), 1) << c.key << " " << c.value;
    }
}

// The cooldown is measured from 00:00 of the start day and not from the start itself. With a start
// at 01:30 and 7200 seconds the limit falls at 02:00; counted from the start it would be 03:30.
// The comparison is strict: 7200 elapsed seconds are not enough, 7201 are.
TEST(ConsentCooldown, CountsFromTheMidnightOfTheDayTheToolkitStarted) {
    engine::testing::Harness h;
    // The clock is set before the toolkit objects are built, because the day they start on fixes
    // the midnight used later.
    WallClock::SetForTesting(WallClock::FromLocal(2026, 3, 1, 1, 30, 0));
    toolkittest::ScriptedRemote remote;
    remote.main->initialized = true;
    remote.factory->plain.intValue->values["bright_show_cd"] = "7200";
    // No Start is raised in this test, so the level cycle is set to 1 to let the prompt through
    // without a played level. That leaves the cooldown as the condition that changes between the
    // checks.
    remote.factory->plain.intValue->values["bright_show_level_cycle"] = "1";
    auto& facade = TorvexToolKit::Instance();
    auto statistic = std::make_unique<GameStatistic>();
    TorvexToolKit::TestSeam::Install(facade, std::move(statistic));
    auto fake = std::make_shared<toolkittest::FakeConsent>();
    // The statistic is read back from the facade, so it must have been installed before this line.
    auto made = std::make_unique<MonetisationManager>(fake, *facade.gameStatistic());
    MonetisationManager& consent = *made;
    TorvexToolKit::TestSeam::Install(facade, std::move(made));
    consent.SetImplementation(fake);

    WallClock::SetForTesting(WallClock::FromLocal(2026, 3, 1, 2, 0, 0));
    EventsObserver::Instance().RaiseEvent("Win", EventPayload{});
    EXPECT_TRUE(fake->calls.empty()) << "exactly 7200 s after midnight";
    // One second later is 7201 seconds after midnight. Win and Fail are raised at the same moment
    // and both ask for the prompt, so showing it does not restart the cooldown.
    WallClock::SetForTesting(WallClock::FromLocal(2026, 3, 1, 2, 0, 1));
    EventsObserver::Instance().RaiseEvent("Win", EventPayload{});
    EventsObserver::Instance().RaiseEvent("Fail", EventPayload{});
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"default:before_level", "default:before_level"}))
        << "from then on, however often it was shown";
    EXPECT_EQ(ConsentShowRules::Cooldown(), 7200);
}

// The start-up offer depends on the settings asset, not on levels or remote values. The test first
// runs with the shipped settings, then swaps in a small asset tree whose settings turn on both the
// offer and the custom view.
TEST_F(Consent, TheStartUpOfferFollowsTheSettingsAndTheCustomViewNeedsItsTemplate) {
    consent->TryAutoShowConsent();
    EXPECT_TRUE(fake->calls.empty()) << "autoShowConsent is off in the shipped settings";

    toolkittest::AssetTree tree(h);
    // The settings name the view template by its asset path, so that template must be copied into
    // the tree as well, along with the warning view and the button sprites.
    tree.Write("resources/ToolkitDataFiles/SdkKeySettings.json", R"({"type": "toolkit::SDKSettings",
        "_monetizationSettings": {"useCustomView": true, "autoShowConsent": true,
                                  "customViewPrefab": {"asset": "resources/ToolkitDataFiles/ConsentView"}}})")
        .Copy("resources/ToolkitDataFiles/ConsentView.json")
        .Copy("resources/ToolkitDataFiles/ConsentWarningView.json");
    for (const char* s : {"RateButton", "RateClose"})
        tree.Copy(std::string("resources/ToolkitDataFiles/UI/Sprites/") + s + ".json");
    // The order matters: the new tree must be in use before the settings instance is released, so
    // that the next read finds the new file. The implementation is then handed over again under
    // those settings, and the type comes out as custom.
    tree.Use();
    SDKSettings::ReleaseInstance();
    consent->SetImplementation(fake);
    EXPECT_EQ(consent->ConsentType(), "custom");
    consent->TryAutoShowConsent();
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"custom:application_start"}));
    EXPECT_EQ(heard.raised.back().payload->Get<std::string>("consent_type"), "custom");

    // The call list still holds the earlier offer, so a size of 1 means that this second attempt
    // added nothing.
    fake->applied = true;
    consent->TryAutoShowConsent();
    EXPECT_EQ(fake->calls.size(), 1u) << "not offered once consent is applied";
}

// The flag in the payload is passed on as the new state. If the key is missing, the read throws,
// the bus lets the error through to the raiser, and no state is reported, so the list keeps its
// single entry.
TEST_F(Consent, MonetizationConsentOnTheBusReportsItsState) {
    std::vector<bool> states;
    auto id = consent->ConsentStateChanged.Add([&](bool s) { states.push_back(s); });
    EventsObserver::Instance().RaiseEvent("MonetizationConsent", EventPayload{{"monetization_consent_status", true}});
    EXPECT_THROW(EventsObserver::Instance().RaiseEvent("MonetizationConsent", EventPayload{}), PayloadError);
    EXPECT_EQ(states, (std::vector<bool>{true}));
    consent->ConsentStateChanged.Remove(id);
}

// Remembers what the browser was asked to open.
struct Browser {
    // The launcher captures this object's address, so a Browser must stay in place for as long as
    // the launcher is set.
    Browser() {
        engine::WebBrowser::SetLauncherForTesting([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Takes the launcher away again; otherwise a later open would write into a destroyed object.
    ~Browser() { engine::WebBrowser::SetLauncherForTesting({}); }
    std::vector<std::string> opened;
};

// Follows the switch through both states: a tap while off asks for the consent prompt with the
// settings placement, and a tap while on asks for the warning instead. Sprite and text change when
// the answer's bus event arrives, not on the tap.
TEST_F(Consent, TheSettingsSwitchShowsTheStateAndAsksForTheRightPrompt) {
    Browser browser;
    engine::AssetDatabase::SetRoot(toolkittest::FixtureRoot());
    engine::Screen::Set(540, 960);
    auto& panel = engine::Instantiate(*engine::AssetDatabase::Current().Load<engine::Template>("WebIndexingRow"));
    h.Step();
    auto& row = panel.GetTransform().Find("Row")->GetGameObject();
    auto& toggle = row.GetTransform().Find("Toggle")->GetGameObject();
    auto* image = toggle.GetComponent<engine::Image>();
    auto* info = row.GetTransform().Find("Info")->GetGameObject().GetComponent<engine::Text>();
    EXPECT_EQ(image->GetSprite()->Name(), "Off");
    EXPECT_EQ(info->GetText(), "Enable to see fewer ads.");

    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(toggle));
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"default:settings"}));

    // The flag is set before the answer is raised, because the switch reads the state while that
    // event is handled. In the other order it would refresh from the old state and keep showing
    // Off.
    fake->applied = true;
    fake->agree.Raise("");  // the answer's bus event refreshes the switch
    EXPECT_EQ(image->GetSprite()->Name(), "On");
    EXPECT_EQ(info->GetText(), "When enabled, you will see fewer ads.");
    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(toggle));
    EXPECT_EQ(fake->calls.back(), "warning");

    // The link is a child of the panel, beside the row, so it is looked up from the panel. It
    // opens an address and leaves the consent state alone.
    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(panel.GetTransform().Find("LearnMore")->GetGameObject()));
    EXPECT_EQ(browser.opened,
              (std::vector<std::string>{"https://example.com/users?is_tv=1#learn-more-about-bright-sdk-web-indexing"}));

    row.SetActive(false);  // a disabled switch hears nothing
    EXPECT_EQ(EventsObserver::Instance().HandlerCount("ConsentAgreed"), 1u) << "only the test's recorder is left";
}

// Drives the view on its own, without a manager: the test taps the buttons and watches panels and
// events directly. The two panels swap places, so opening one hides the other.
TEST(ConsentViewTemplate, AnswersCloseTheViewAndTheLinkOpensTheInformationPanel) {
    engine::testing::Harness h;
    engine::Screen::Set(540, 960);
    auto* source = engine::AssetDatabase::Current().Load<engine::Template>("resources/ToolkitDataFiles/ConsentView");
    ASSERT_NE(source, nullptr);
    auto& root = engine::Instantiate(*source);
    h.Step();
    auto* view = root.GetComponent<ConsentView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(h.GetRuntime().IsDontDestroyOnLoad(*root.GetScene()));
    auto find = [&](const char* path) -> engine::GameObject& { return root.GetTransform().Find(path)->GetGameObject(); };
    EXPECT_FALSE(find("PublicWebData").ActiveSelf());
    EXPECT_EQ(find("ConsentPanel/Title").GetComponent<engine::Text>()->GetText(), "Get special reward!");
    EXPECT_EQ(find("ConsentPanel/Agree/Label").GetComponent<engine::Text>()->GetText(), "Get reward!");
    EXPECT_EQ(find("ConsentPanel/Disagree/Label").GetComponent<engine::Text>()->GetText(), "No, thanks");

    // The link in the body opens the information panel; its back button returns.
    auto& body = *find("ConsentPanel/Body").GetComponent<engine::Text>();
    // The checked at() calls make a body without a link fail here instead of reading past the end.
    const auto& box = body.Layout().links.at(0).boxes.at(0);
    std::array<glm::vec3, 4> corners;
    body.GetRectTransform().GetWorldCorners(corners);
    const float scale = (corners[2].x - corners[1].x) / body.GetRectTransform().Rect().width;  // the canvas scaler's
    // Aims at the middle of the link. Box coordinates run right and down from the text's top left
    // corner while screen y grows upwards, hence the minus. With that corner at (20, 500), scale
    // 0.5 and a box at (40, 10) sized 60 by 20, the tap lands on x = 20 + 70 * 0.5 = 55 and y =
    // 500 - 20 * 0.5 = 490.
    toolkittest::TapAt(h, {corners[1].x + (box.x + box.width / 2) * scale, corners[1].y - (box.y + box.height / 2) * scale});
    EXPECT_TRUE(find("PublicWebData").ActiveSelf());
    EXPECT_FALSE(find("ConsentPanel").ActiveSelf());
    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(find("PublicWebData/Back")));
    EXPECT_TRUE(find("ConsentPanel").ActiveSelf());

    std::vector<std::string> order;
    // This reference turns false once the object is destroyed, so it can be tested after the view
    // is gone, where the plain reference root could not.
    engine::Ref<engine::GameObject> alive(&root);
    // Closing only marks the object for destruction, so it can still be queried inside the
    // handler. Back is raised after that mark; Agree, in the next test, is raised before it.
    view->OnBack.Add([&] { order.push_back(alive->IsDestroyPending() ? "back after close" : "back before close"); });
    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(find("ConsentPanel/Close")));
    EXPECT_EQ(order, (std::vector<std::string>{"back after close"}));
    EXPECT_FALSE(alive);
    EXPECT_TRUE(h.Log().Errors().empty()) << engine::testing::ErrorText(h.Log());
}

TEST(ConsentViewTemplate, AgreeRaisesItsEventBeforeClosing) {
    engine::testing::Harness h;
    engine::Screen::Set(540, 960);
    auto& root = engine::Instantiate(
        *engine::AssetDatabase::Current().Load<engine::Template>("resources/ToolkitDataFiles/ConsentWarningView"));
    h.Step();
    engine::Ref<engine::GameObject> alive(&root);
    // Starts as true so that the test also fails when the handler is never called.
    bool pendingAtAgree = true;
    root.GetComponent<ConsentView>()->OnAgree.Add([&] { pendingAtAgree = alive->IsDestroyPending(); });
    toolkittest::TapAt(h, engine::InputSimulator::ScreenPointOf(root.GetTransform().Find("ConsentPanel/Agree")->GetGameObject()));
    EXPECT_FALSE(pendingAtAgree);
    EXPECT_FALSE(alive);
}

}  // namespace
