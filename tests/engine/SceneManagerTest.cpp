/*
 * Checks how scenes are loaded, activated and unloaded over several frames, using small fixture
 * scenes in place of the shipped assets. Probe components write their lifecycle calls to a shared
 * journal, and the fixture can also record the scene manager's events, so a test can compare both
 * order and content. A request only returns an operation; the work happens while the harness
 * steps. The tests therefore start an operation, step until it is done or a limit is reached, and
 * then look at the scenes, the journal and the log.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// One journal for the probes and hooks, static so that code without access to the fixture can
// write to it. SetUp() clears it, or entries from an earlier test would satisfy Logged().
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

bool Logged(const std::string& entry) {
    return std::find(Journal().begin(), Journal().end(), entry) != Journal().end();
}

// Gives the journal's size when the entry is missing, so an index alone does not prove that
// something was logged.
std::ptrdiff_t IndexOf(const std::string& entry) {
    return std::find(Journal().begin(), Journal().end(), entry) - Journal().begin();
}

// Writes its lifecycle calls to the journal, each with the label that tells the probes of a loaded
// scene apart. The label and the partner are described fields, so scene data can set them; the
// counters are not.
class Probe : public Behaviour {
public:
    std::string _label;
    Ref<GameObject> _partner;
    int starts = 0;
    int updates = 0;

    static void Describe(TypeBuilder<Probe>& b) {
        b.Name("scenetest::Probe").Field("_label", &Probe::_label).Field("_partner", &Probe::_partner);
    }

protected:
    void Awake() override { Journal().push_back("Awake:" + _label); }
    void OnEnable() override { Journal().push_back("OnEnable:" + _label); }
    void Start() override {
        ++starts;
        Journal().push_back("Start:" + _label);
    }
    void Update() override {
        // Only the first update is logged, which keeps the journal short however many frames a
        // test steps; the counter still goes up each time.
        if (updates++ == 0) Journal().push_back("Update:" + _label);
    }
    void OnDestroy() override { Journal().push_back("OnDestroy:" + _label); }
};

// Runs coroutines in the test scene.
class Runner : public Behaviour {};

std::filesystem::path FixtureRoot() {
    return engine::AssetDatabase::ShippedFolder().parent_path() / "tests/fixtures/assets";
}

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before any load: the scenes contain probes, and their files are read under the
        // root set below.
        TypeRegistry::Instance().Register<Probe>();
        Journal().clear();
        AssetDatabase::SetRoot(FixtureRoot());
    }

    SceneManager& Scenes() { return h.GetRuntime().GetModule<SceneManager>(); }

    // Steps until done; the progress seen after each frame.
    std::vector<float> RunToEnd(const std::shared_ptr<AsyncOperation>& op, int limit = 30) {
        // The limit stops an operation that never ends from hanging the test, so returning does
        // not prove that it is done. An operation already done takes no step and gives an empty
        // list.
        std::vector<float> progress;
        for (int i = 0; i < limit && !op->IsDone(); ++i) {
            h.Step();
            progress.push_back(op->Progress());
        }
        return progress;
    }

    // Turns each scene event into a string, so a test can compare the whole sequence at once and
    // fail on an extra, missing or reordered event. Call it before the load or unload under test.
    void Record() {
        Scenes().OnSceneLoaded.Add([this](Scene& s, LoadSceneMode m) {
            events.push_back("loaded:" + s.Name() + (m == LoadSceneMode::Single ? ":single" : ":additive"));
        });
        Scenes().OnSceneUnloaded.Add([this](Scene& s) {
            events.push_back("unloaded:" + s.Name() + (s.IsLoaded() ? ":open" : ":closed"));
        });
        Scenes().OnActiveSceneChanged.Add([this](Scene* old, Scene& now) {
            events.push_back(std::string("active:") + (old ? old->Name() : "null") + ">" + now.Name());
        });
    }

    engine::testing::Harness h;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SceneManagerTest, SingleLoadReplacesTheOpenScenesAndIsDoneOnlyAfterTheFirstFrame) {
    Record();
    int pre = h.GetRuntime().AddPreAwakeHook([](GameObject& o) { Journal().push_back("Pre:" + o.Name()); });
    auto op = Scenes().LoadSceneAsync("Main", LoadSceneMode::Single);
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(op->Progress(), 0.0f);

    bool liveWhenDone = false;
    // The callback looks at the hero at the moment of completion, not after the loop. One start
    // and exactly one update place that moment after the first Update and before a second.
    op->Completed().Add([&](AsyncOperation&) {
        GameObject* hero = GameObject::Find("Hero");
        auto* probe = hero ? hero->GetComponent<Probe>() : nullptr;
        liveWhenDone = probe && probe->starts == 1 && probe->updates == 1;
    });
    h.Step();
    EXPECT_FALSE(op->IsDone()) << "a load takes several frames";
    EXPECT_EQ(Scenes().GetSceneByName("Main"), nullptr);

    auto progress = RunToEnd(op);
    ASSERT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_TRUE(liveWhenDone) << "done must mean Awake, OnEnable, Start and Update already ran";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(op->Progress(), 1.0f);

    ASSERT_EQ(Scenes().SceneCount(), 1);
    Scene* main = Scenes().GetActiveScene();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(main->BuildIndex(), 1);
    EXPECT_EQ(Scenes().GetSceneAt(0), main);
    EXPECT_EQ(Scenes().GetSceneByName("TestScene"), nullptr);
    // The old scene closes first, so there is no active scene to report as the old one; the loaded
    // event comes last, when Main is already active.
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded:TestScene:closed", "active:null>Main", "loaded:Main:single"}));

    // Every object, the inactive one included, went through the pre-awake hooks before the first Awake.
    auto firstAwake = std::find_if(Journal().begin(), Journal().end(), [](auto& e) { return e.rfind("Awake:", 0) == 0; });
    std::ptrdiff_t firstAwakeAt = firstAwake - Journal().begin();
    for (const char* name : {"Pre:Hero", "Pre:Sleeper", "Pre:Quiet"}) {
        EXPECT_TRUE(Logged(name)) << name;
        EXPECT_LT(IndexOf(name), firstAwakeAt) << name;
    }
    // Awake waits for an active object: the inactive Sleeper goes through the hook but gets no
    // Awake.
    EXPECT_FALSE(Logged("Awake:sleeper"));
    EXPECT_TRUE(Logged("Awake:quiet"));
    EXPECT_FALSE(Logged("OnEnable:quiet")) << "a component authored disabled is awoken, not enabled";

    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Tag(), "Player");
    EXPECT_EQ(hero->Layer(), 8);
    EXPECT_EQ(hero->GetScene(), main);
    EXPECT_NEAR(hero->GetTransform().LocalPosition().z, 3.0f, 1e-5f);
    EXPECT_NEAR(hero->GetTransform().LocalScale().x, 2.0f, 1e-5f);
    EXPECT_NEAR(hero->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
    ASSERT_EQ(hero->GetTransform().ChildCount(), 1);
    EXPECT_FALSE(hero->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
    EXPECT_EQ(hero->GetComponent<Probe>()->_partner.Get(), main->RootObjects()[1].get()) << "forward reference";
    EXPECT_TRUE(h.Log().Errors().empty());
    h.GetRuntime().RemovePreAwakeHook(pre);
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
    Record();
    Scene* test = Scenes().GetActiveScene();
    auto op = Scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive);
    RunToEnd(op);
    ASSERT_TRUE(op->IsDone());
    ASSERT_EQ(Scenes().SceneCount(), 2);
    EXPECT_EQ(Scenes().GetActiveScene(), test) << "an additive load does not take over the active scene";
    Scene* extra = Scenes().GetSceneAt(1);
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Name(), "Extra");
    EXPECT_EQ(Scenes().GetSceneByName("Extra"), extra);
    EXPECT_TRUE(Logged("Start:extra"));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded:Extra:additive"}));

    // The active scene moves to Extra, and back when Extra goes.
    EXPECT_TRUE(Scenes().SetActiveScene(*extra));
    auto unload = Scenes().UnloadSceneAsync("Extra");
    ASSERT_TRUE(unload);
    // Unloading is queued: the request itself destroys nothing, and the next step does the work.
    EXPECT_FALSE(unload->IsDone());
    EXPECT_FALSE(Logged("OnDestroy:extra"));
    h.Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(Logged("OnDestroy:extra"));
    EXPECT_EQ(Scenes().SceneCount(), 1);
    EXPECT_EQ(Scenes().GetActiveScene(), test);
    // Extra was active when it closed, so the change back to TestScene reports null as the old
    // scene.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded:Extra:additive", "active:TestScene>Extra",
                                                "unloaded:Extra:closed", "active:null>TestScene"}));

    EXPECT_EQ(Scenes().UnloadSceneAsync("Extra"), nullptr) << "not open any more";
    EXPECT_EQ(Scenes().UnloadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(Scenes().UnloadSceneAsync(*test), nullptr) << "the last open scene stays";
    EXPECT_TRUE(h.Log().Errors().empty());
}

TEST_F(SceneManagerTest, TheLastSceneCannotBeUnloadedEvenWhileAnotherUnloadIsQueued) {
    RunToEnd(Scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive));
    auto first = Scenes().UnloadSceneAsync("Extra");
    ASSERT_TRUE(first);
    EXPECT_EQ(Scenes().UnloadSceneAsync("Extra"), first) << "the same scene asked twice shares the operation";
    // Both scenes are still open here, but Extra is already due to go, so the pending unload
    // counts and TestScene is treated as the last.
    EXPECT_EQ(Scenes().UnloadSceneAsync("TestScene"), nullptr);
    RunToEnd(first);
    EXPECT_EQ(Scenes().SceneCount(), 1);
    EXPECT_EQ(Scenes().GetSceneAt(0)->Name(), "TestScene");
}

TEST_F(SceneManagerTest, NamesOutsideTheBuildAreRefused) {
    EXPECT_EQ(Scenes().LoadSceneAsync("Level_99", LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error,
                                 "Scene 'Level_99' couldn't be loaded because it has not been added to the build settings"));
    EXPECT_EQ(Scenes().LoadSceneAsync("main"), nullptr) << "names are compared exactly";

    // In the build, but its file is missing: the operation ends failed and nothing changes.
    auto op = Scenes().LoadSceneAsync("Missing", LoadSceneMode::Single);
    // A name in the build gives an operation even when its file is missing; a name outside it
    // gives null. A caller has to test for null first and for Failed() once the operation is done.
    ASSERT_TRUE(op);
    RunToEnd(op);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_NE(op->Error().find("scenes/Missing.json"), std::string::npos) << op->Error();
    EXPECT_EQ(Scenes().GetActiveScene()->Name(), "TestScene");
}

TEST_F(SceneManagerTest, BrokenSceneLogsOnceAndLoadsNothing) {
    Record();
    // The keeper lives in the scene that a single load would replace, so its survival shows that
    // the old scene is not closed before the new one has been read successfully.
    GameObject& keeper = h.Create("Keeper");
    Ref<GameObject> keep(&keeper);
    auto op = Scenes().LoadSceneAsync("Broken", LoadSceneMode::Single);
    RunToEnd(op);
    ASSERT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    // The path leads to the field at fault: second object, first component, _partner.
    EXPECT_NE(op->Error().find("scenes/Broken.json: /objects/1/components/0/_partner"), std::string::npos)
        << op->Error();
    EXPECT_NE(op->Error().find("nobody"), std::string::npos);
    ASSERT_EQ(h.Log().Errors().size(), 1u);
    EXPECT_EQ(h.Log().Errors()[0].text, op->Error());
    EXPECT_TRUE(keep) << "a failed single load closes nothing";
    EXPECT_EQ(Scenes().SceneCount(), 1);
    EXPECT_EQ(Scenes().GetSceneByName("Broken"), nullptr);
    EXPECT_FALSE(Logged("Awake:fine")) << "nothing of a broken scene runs";
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneManagerTest, ActivationCanBeHeldAtNinetyPercent) {
    auto op = Scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    // While held, the load stops at 0.9 and the scene cannot be found by name; one step after the
    // release finishes it.
    h.Step(10);
    EXPECT_FALSE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_EQ(Scenes().GetSceneByName("Extra"), nullptr);
    op->SetAllowSceneActivation(true);
    h.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_NE(Scenes().GetSceneByName("Extra"), nullptr);
}

TEST_F(SceneManagerTest, DontDestroyOnLoadSurvivesSingleLoads) {
    GameObject& keeper = h.Create("Keeper");
    // Takes the keeper out of reach of a single load. The scene that holds such objects is neither
    // counted nor allowed to become active.
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keep(&keeper);
    RunToEnd(Scenes().LoadSceneAsync("Main"));
    EXPECT_TRUE(keep);
    EXPECT_EQ(Scenes().SceneCount(), 1) << "DontDestroyOnLoad is not counted";
    EXPECT_EQ(Scenes().GetSceneAt(0)->Name(), "Main");
    EXPECT_EQ(Scenes().GetSceneAt(1), nullptr);
    EXPECT_FALSE(Scenes().SetActiveScene(h.GetRuntime().DontDestroyOnLoadScene()));
}

TEST_F(SceneManagerTest, FirstSceneAndQueuedLoadsRunInRequestOrder) {
    EXPECT_EQ(Scenes().FirstScene(), "Bootstrap");
    auto first = Scenes().LoadFirstScene();
    auto second = Scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(first && second);
    std::vector<std::string> order;
    first->Completed().Add([&](AsyncOperation&) { order.push_back("Bootstrap"); });
    second->Completed().Add([&](AsyncOperation&) { order.push_back("Extra"); });
    // Waiting for the second operation is enough, since the first request must finish before it;
    // the callbacks record which ended first.
    RunToEnd(second);
    EXPECT_EQ(order, (std::vector<std::string>{"Bootstrap", "Extra"}));
    ASSERT_EQ(Scenes().SceneCount(), 2);
    // Bootstrap replaced the test scene, and the additive Extra then joined it without becoming
    // active.
    EXPECT_EQ(Scenes().GetActiveScene()->Name(), "Bootstrap");
    EXPECT_EQ(Scenes().GetActiveScene()->BuildIndex(), 0);
}

TEST_F(SceneManagerTest, LoadsCanBeAwaitedFromTasksAndYieldedFromCoroutines) {
    bool taskSawLiveScene = false;
    // The closure holds the captures that the task uses after it resumes, so it has to be a named
    // local that outlives the task's run; a temporary would leave them dangling.
    auto body = [&]() -> Task<void> {
        auto op = Scenes().LoadSceneAsync("Extra", LoadSceneMode::Additive);
        co_await op;
        taskSawLiveScene = Logged("Update:extra");
    };
    Task<void> task = body();

    GameObject& host = h.Create("Host");
    auto& runner = host.AddComponent<Runner>();
    bool coroutineDone = false;
    auto sequence = [&]() -> Coroutine {
        auto op = Scenes().LoadSceneAsync("Bootstrap", LoadSceneMode::Additive);
        // The coroutine must not resume before the load is done, so the scene has to be found by
        // name on the next line.
        co_yield *op;
        coroutineDone = Scenes().GetSceneByName("Bootstrap") != nullptr;
    };
    runner.StartCoroutine(sequence());

    h.Step(12);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(taskSawLiveScene);
    EXPECT_TRUE(coroutineDone);
}
