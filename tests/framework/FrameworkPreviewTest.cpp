// The shop preview and the start components in the shipped demo: the chosen body, hat and colour on the stand,
// the victory after a purchase, quick changes, a skin of the wrong kind; the boot state before the toolkit, a
// second start object, and what comes back in the next run.
#include <gtest/gtest.h>

#include "FrameworkDemoSupport.h"
#include "FrameworkTestSupport.h"
#include "engine/animation/Animator.h"
#include "engine/assets/KeyedAssetLoader.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/bootstrap/GameBootstrapper.h"
#include "framework/shop/CategoriesInstance.h"
#include "framework/shop_preview/BodyListener.h"
#include "framework/shop_preview/MaterialForSkin.h"
#include "framework/shop_preview/ParentTransformHandler.h"
#include "toolkit/fixtures/ToolkitFakes.h"

using namespace engine;

namespace frameworktest {
namespace {

// Looks in the database of the current runtime, so after a relaunch the same path gives the new
// run's object. The result is dereferenced unchecked, so the path must exist.
template <class T>
T& Load(const std::string& path) {
    return *AssetDatabase::Current().Load<T>(path);
}
// The category is the tail of the asset's name: "Hats" loads resources/Framework/Shop/ChosenHats.
framework::CategoriesInstance& Chosen(const char* category) {
    return Load<framework::CategoriesInstance>(std::string("resources/Framework/Shop/Chosen") + category);
}
// A skin's hash doubles as its asset name, so "hat-3" both finds the asset and matches the value
// that is saved.
framework::Skin& SkinOf(const std::string& hash) { return Load<framework::Skin>("resources/Framework/Shop/Skins/" + hash); }

class FrameworkPreview : public FrameworkDemo {
protected:
    GameObject& Stand() { return Find("Preview"); }
    // The bodies standing on the stand now.
    std::vector<GameObject*> Bodies() {
        // A replaced body can remain a child until its destruction goes through, so those pending
        // are left out. The prefix test keeps other children of the stand from being counted.
        std::vector<GameObject*> out;
        for (const auto& child : Stand().Children())
            if (!child->IsDestroyPending() && child->Name().rfind("Body", 0) == 0) out.push_back(child.get());
        return out;
    }
    // Steps `frames` frames, counting the frames on which a body enters its victory animation.
    int VictoriesOver(int frames) {
        int entries = 0;
        bool before = false;
        for (int i = 0; i < frames; ++i) {
            h.Step();
            const auto bodies = Bodies();
            // Requires exactly one body, so frames in the middle of a swap count as not playing.
            const bool now = bodies.size() == 1 &&
                             bodies[0]->GetComponent<Animator>()->GetCurrentStateInfo(0).IsName("VictoryIdle");
            // Adds one only on the change from not playing to playing. A sequence of no, yes, yes,
            // no, yes gives 2, and a victory already running on the first frame counts as an
            // entry.
            entries += now && !before;
            before = now;
        }
        return entries;
    }
};

TEST_F(FrameworkPreview, TheChosenBodyStandsWithItsHatOnItsHatParentAndTheChosenColour) {
    Start();
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->Name(), "Body1(Clone)");
    Transform* hatParent = bodies[0]->GetComponent<framework::ParentTransformHandler>()->HatParent.Get();
    ASSERT_NE(hatParent, nullptr);
    ASSERT_EQ(hatParent->ChildCount(), 1);
    EXPECT_EQ(hatParent->GetChild(0)->GetGameObject().Name(), "Cap(Clone)") << "the hat waited for the body";
    auto* trousers = Find("Trousers", bodies[0]).GetComponent<SkinnedMeshRenderer>();
    // Compares pointers: the trousers must use the very material the skin has loaded, not a copy
    // of it.
    EXPECT_EQ(trousers->sharedMaterial(), dynamic_cast<framework::MaterialForSkin&>(SkinOf("colour-1")).LoadedMaterial());
    // The two instances are the body and the hat. The colour is a loaded material and adds none.
    EXPECT_EQ(h.GetRuntime().GetModule<KeyedAssetLoader>().InstanceCount(), 2u);
    EXPECT_TRUE(h.Log().Errors().empty()) << ErrorText(h.Log());
}

TEST_F(FrameworkPreview, AColourSwitchReleasesThePreviousMaterialBeforeTheNewOneArrives) {
    Start();
    auto& red = dynamic_cast<framework::MaterialForSkin&>(SkinOf("colour-1"));
    auto& green = dynamic_cast<framework::MaterialForSkin&>(SkinOf("colour-4"));
    ASSERT_NE(red.LoadedMaterial(), nullptr);
    // The listener reacts inside SetValue, so the old material is already gone and the new one
    // still loading before a single frame has run.
    Chosen("Colours").SetValue(&green);
    EXPECT_EQ(red.LoadedMaterial(), nullptr) << "released at once";
    EXPECT_TRUE(green.IsLoading());
    h.Step(3);
    ASSERT_NE(green.LoadedMaterial(), nullptr);
    EXPECT_EQ(Find("Trousers", Bodies()[0]).GetComponent<SkinnedMeshRenderer>()->sharedMaterial(), green.LoadedMaterial());
}

TEST_F(FrameworkPreview, APurchaseThenABodyChangePlaysTheVictoryOnceABodyChangeAloneNever) {
    Start();
    // The random unlock costs coins, so the balance is filled before the shop opens.
    Coins().AddToValue(100, framework::FxEnum::None, nullptr);
    OpenShop();
    Tap("UnlockButton");  // bodies: the random pick buys one and chooses it
    // Watches 240 frames, so a victory played a second time would be counted as well.
    EXPECT_EQ(VictoriesOver(4 * 60), 1);
    EXPECT_NE(Chosen("Bodies").Value()->Hash(), "body-1");
    ASSERT_EQ(Bodies().size(), 1u);
    EXPECT_NE(Bodies()[0]->Name(), "Body1(Clone)");

    // Sets the choice directly with no purchase before it, so the body changes and the 120 frames
    // that follow must hold no victory.
    Chosen("Bodies").SetValue(&SkinOf("body-1"));  // as a tap on its cell does
    EXPECT_EQ(VictoriesOver(2 * 60), 0);
    ASSERT_EQ(Bodies().size(), 1u);
    EXPECT_EQ(Bodies()[0]->Name(), "Body1(Clone)");
}

TEST_F(FrameworkPreview, TwoQuickBodyChangesLeaveOneBodyWithItsHat) {
    Start();
    Chosen("Bodies").SetValue(&SkinOf("body-2"));
    // No frame runs between the two changes, so the second arrives while the first is still
    // unfinished.
    Chosen("Bodies").SetValue(&SkinOf("body-3"));
    h.Step(6);
    const auto bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->Name(), "Body3(Clone)");
    EXPECT_EQ(bodies[0]->GetComponent<framework::ParentTransformHandler>()->HatParent->ChildCount(), 1);
    // One body and one hat. A body-2 instance left behind by the first change would make it three.
    EXPECT_EQ(h.GetRuntime().GetModule<KeyedAssetLoader>().InstanceCount(), 2u) << "the superseded body was released";
}

TEST_F(FrameworkPreview, ASkinOfAnotherKindIsAnErrorAndTheChoiceIsStillSaved) {
    Start();
    // A colour is put where a hat belongs. The listener refuses it with an error, yet saving does
    // not depend on the listener, so the wrong hash is stored all the same.
    Chosen("Hats").SetValue(&SkinOf("colour-2"));
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "[framework::HatListener]")) << ErrorText(h.Log());
    EXPECT_EQ(PlayerPrefs::GetString(Chosen("Hats").Guid()), "colour-2");
    h.Step(3);
    EXPECT_EQ(Find("Cap(Clone)").GetTransform().Parent()->GetGameObject().Name(), "HatParent") << "the hat stays";
}

// A start object that counts its scene-load continuation.
class CountingBootstrapper final : public framework::GameBootstrapper {
public:
    int loaded = 0;

protected:
    // Counts the call without passing it on to the base class, so the continuation itself does not
    // run for this object.
    void OnPersistantSceneLoaded() override { ++loaded; }
};

TEST_F(FrameworkPreview, TheBootStateIsEnteredBeforeTheToolkitStarts) {
    bool bootBeforeToolkit = false;
    HandlerId id;
    // The handler has to be added in this gap: the state machine can be resolved once the
    // container is built, and the scene whose start object enters the boot state is not loaded
    // yet.
    Start([&] {
        auto& boot = dynamic_cast<framework::ScriptableState&>(Machine().GetState("BootstrapState"));
        id = boot.OnEnter.Add([&] { bootBeforeToolkit = Toolkit().adManager() == nullptr; });
    });
    // The handler refers to a local variable of this test, so it is removed before that variable
    // goes away.
    dynamic_cast<framework::ScriptableState&>(Machine().GetState("BootstrapState")).OnEnter.Remove(id);
    EXPECT_TRUE(bootBeforeToolkit);
    EXPECT_TRUE(Toolkit().wasInitialized());
}

TEST_F(FrameworkPreview, ASecondStartObjectIsIgnoredByTheToolkitAndNoSceneLoadCallsBack) {
    Start();
    toolkit::AdManager* ads = Toolkit().adManager();
    int initialized = 0;
    const HandlerId id = Toolkit().Initialized.Add([&] { ++initialized; });
    GameObject& second = h.Create("SecondBootstrapper");
    // Kept off until its boot state and dependencies are set, because switching it on enters the
    // state straight away, before any frame is stepped.
    second.SetActive(false);
    auto& bootstrapper = second.AddComponent<CountingBootstrapper>();
    bootstrapper.BootState = &dynamic_cast<framework::ScriptableState&>(Machine().GetState("BootstrapState"));
    auto& c = di::ProjectContext::Of(h.GetRuntime()).GetContainer();
    // The object is created by the test, so its dependencies are resolved from the project
    // container and handed over here.
    bootstrapper.Construct(c.Resolve<framework::SceneLoadManager>(), c.Resolve<framework::StateMachineService>(),
                           c.Resolve<framework::LevelController>(), Machine());
    second.SetActive(true);
    EXPECT_EQ(State(), "BootstrapState") << "entered when created";
    // Gives late callbacks a second to turn up before the counters are checked for zero.
    h.RunFor(1.0f);
    Toolkit().Initialized.Remove(id);
    EXPECT_EQ(initialized, 0);
    EXPECT_EQ(Toolkit().adManager(), ads);
    EXPECT_EQ(bootstrapper.loaded, 0);
    EXPECT_TRUE(h.Log().Errors().empty()) << ErrorText(h.Log());
}

TEST(FrameworkDemoRuns, CoinsPurchasesAndChosenSkinsComeBackInTheNextRun) {
    engine::testing::Harness h;
    // Both launches use this one folder, and that is how the second finds what the first has
    // saved.
    toolkittest::Runs runs{h.DataFolder() / "device"};
    // Starts one run in the order the game needs: services and modules are installed before the
    // scene that uses them loads. The shop's saved state is static and would outlive a runtime, so
    // it is reset first and must be read back from the store.
    auto launch = [&] {
        framework::ShopSaver::ResetState();  // as a fresh process
        Runtime& runtime = runs.Start();
        Screen::Set(540, 960);
        framework::BootInstaller::InstallProjectContext(di::ProjectContext::Of(runtime));
        SceneManager::Current().LoadSceneAsync("FrameworkDemo");
        runs.Step(60);
        return &runtime;
    };
    launch();
    Load<framework::Currency>("resources/Framework/Currency").AddToValue(250, framework::FxEnum::None, nullptr);
    Load<framework::ShopData>("resources/Framework/Shop/ShopData").Save("hat-3", true);
    Chosen("Hats").SetValue(&SkinOf("hat-3"));
    Chosen("Colours").SetValue(&SkinOf("colour-5"));
    // A few frames for the changes to be written and the new skins to load before the run is
    // replaced.
    runs.Step(5);

    Runtime* next = launch();
    EXPECT_EQ(Load<framework::Currency>("resources/Framework/Currency").Value().Coins, 250);
    EXPECT_TRUE(framework::ShopSaver::GetValueByHash("hat-3"));
    // The test never saves body-1 itself, so the value must come from the defaults of the first
    // run.
    EXPECT_TRUE(framework::ShopSaver::GetValueByHash("body-1")) << "the first run's defaults are kept";
    EXPECT_EQ(Chosen("Hats").Value()->Hash(), "hat-3");
    EXPECT_EQ(Chosen("Colours").Value()->Hash(), "colour-5");
    EXPECT_NE(GameObject::Find("Beanie(Clone)"), nullptr) << "the stand wears it";
    EXPECT_TRUE(next->GetLogger().Errors().empty()) << ErrorText(next->GetLogger());
    runs.Stop();
    // Clears the static shop state so that tests running later in this process do not see these
    // purchases.
    framework::ShopSaver::ResetState();
}

}  // namespace
}  // namespace frameworktest
