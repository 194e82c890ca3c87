/*
 * Builds small scenes through the harness, steps the frame loop and compares the callbacks that
 * ran, in order, with an exact list. Recorder components append their id and callback name to one
 * shared list, so the order between objects shows as well as the order within one. The fixture
 * empties that list before each test, and tests empty it again to drop the creation callbacks.
 * Later tests check return values instead, for references, transforms, posted work and the modules
 * that each runtime owns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/Harness.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;
// Hands the id to a Recorder under construction: AddComponent takes no arguments here and can run
// Awake before it returns, so the id must be in place beforehand.
std::string g_nextId;

class Recorder : public Behaviour {
public:
    std::string id = g_nextId;
    // Each hook runs after its callback has been noted, so whatever the hook triggers is listed
    // behind it. A hook set on the reference that Add returns is in time for Start and Update, but
    // on an active object outside a batch Awake has already run.
    std::function<void(Recorder&)> onStart, onUpdate, onAwake;

protected:
    void Awake() override {
        g_calls.push_back(id + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override {
        g_calls.push_back(id + ".Start");
        if (onStart) onStart(*this);
    }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override {
        g_calls.push_back(id + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Sets g_nextId right before the component is built, whose id member copies it. The returned
// reference lets a test attach hooks or switch the component off later.
Recorder& Add(GameObject& o, std::string id) {
    g_nextId = std::move(id);
    return o.AddComponent<Recorder>();
}

class LifecycleTest : public ::testing::Test {
protected:
    // Runs after the harness member is constructed, so the list starts empty whatever an earlier
    // test left in it.
    void SetUp() override { g_calls.clear(); }
    engine::testing::Harness h;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, FrameRunsFixedUpdateLateInThatOrder) {
    auto& a = h.Create("a");
    Add(a, "a");
    g_calls.clear();
    // 0.02 s is exactly one fixed step, so FixedUpdate shows up once, after Start and before
    // Update.
    h.Step(1, 0.02f);
    EXPECT_EQ(g_calls, (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowElapsedGameTime) {
    auto& a = h.Create("a");
    Add(a, "a");
    h.Step(1, 0.05f);  // 2.5 fixed steps: two run, the half carries over
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"), 2);
    g_calls.clear();
    h.Step(1, 0.05f);
    // The 0.01 s carried over plus 0.05 s makes 0.06 s, which is three steps of 0.02 s.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "a.FixedUpdate"), 3);
}

TEST_F(LifecycleTest, AwakeAndEnableRunAtCreationAndStartBeforeFirstUpdate) {
    auto& a = h.Create("a");
    Add(a, "a1");
    Add(a, "a2");
    // Awake and OnEnable come as a pair inside each AddComponent, with no frame stepped yet.
    EXPECT_EQ(g_calls, (Calls{"a1.Awake", "a1.OnEnable", "a2.Awake", "a2.OnEnable"}));
    g_calls.clear();
    h.Step();
    // Only the first two entries matter: both Starts have to precede every other callback of the
    // frame.
    EXPECT_EQ(g_calls[0], "a1.Start");
    EXPECT_EQ(g_calls[1], "a2.Start");
}

TEST_F(LifecycleTest, UpdateRunsInHierarchyOrderParentsFirst) {
    // root2 is created before root1, and the components are added in the reverse of the expected
    // order, so neither the names nor the order of adding could produce the result by chance.
    auto& root2 = h.Create("root2");
    auto& root1 = h.Create("root1");
    auto& child = h.Create("child", &root2.GetTransform());
    Add(child, "child");
    Add(root1, "root1");
    Add(root2, "root2");
    // This first frame also uses up the Starts, leaving the next one with Update and LateUpdate
    // alone. Both frames together last 0.002 s, far below a fixed step.
    h.Step(1, 0.001f);  // no fixed step
    g_calls.clear();
    h.Step(1, 0.001f);
    // The two callbacks are separate passes: every Update is done before the first LateUpdate, and
    // a child follows its parent ahead of the next root.
    EXPECT_EQ(g_calls, (Calls{"root2.Update", "child.Update", "root1.Update", "root2.LateUpdate",
                              "child.LateUpdate", "root1.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectIsAwokenWhenFirstActivated) {
    auto& parent = h.Create("parent");
    // Has to happen before the child gets its component, or Awake would run inside Add.
    parent.SetActive(false);
    auto& child = h.Create("child", &parent.GetTransform());
    Add(child, "child");
    EXPECT_TRUE(g_calls.empty());
    // The child's own flag stays on; only its state in the hierarchy depends on the parent.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    h.Step();
    EXPECT_TRUE(g_calls.empty());
    parent.SetActive(true);
    // Both callbacks run inside SetActive, without waiting for a frame.
    EXPECT_EQ(g_calls, (Calls{"child.Awake", "child.OnEnable"}));
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_EQ(g_calls, (Calls{"child.OnDisable"}));
    g_calls.clear();
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"child.OnEnable"}));  // Awake only once
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto& a = h.Create("a");
    auto& b = h.Create("b");
    Add(b, "b");
    // The plain reference b dangles once the frame ends, so the outcome is read through a Ref.
    Ref<GameObject> refB(&b);
    // Adding b's component first separates two orders: Start follows the order of adding (b, a),
    // Update follows the hierarchy (a, b). That is why b has started but not yet updated when a
    // destroys it.
    Add(a, "a").onUpdate = [&](Recorder&) { Destroy(refB.Get()); };
    g_calls.clear();
    h.Step(1, 0.001f);
    EXPECT_FALSE(refB.IsAlive());
    // b was marked during a's Update and is skipped from then on; OnDisable and OnDestroy come at the end.
    Calls expected{"b.Start", "a.Start", "a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
    EXPECT_EQ(h.GetScene().RootCount(), 1u);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    auto& a = h.Create("a");
    Ref<GameObject> ref(&a);
    Destroy(&a, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes it.
    h.RunFor(0.4f);
    EXPECT_TRUE(ref.IsAlive());
    h.RunFor(0.2f);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(LifecycleTest, ComponentAddedDuringStartStartsInTheSameFrame) {
    auto& a = h.Create("a");
    // The new component wakes inside Add, while a's Start is still running. Its own Start must
    // then still come before the first Update of the frame.
    Add(a, "a").onStart = [](Recorder& self) { Add(self.GetGameObject(), "late"); };
    g_calls.clear();
    h.Step(1, 0.001f);
    Calls expected{"a.Start", "late.Awake", "late.OnEnable", "late.Start", "a.Update", "late.Update",
                   "a.LateUpdate", "late.LateUpdate"};
    EXPECT_EQ(g_calls, expected);
    g_calls.clear();
    h.Step(1, 0.001f);
    // A second frame shows that neither component is started twice.
    EXPECT_EQ(g_calls, (Calls{"a.Update", "late.Update", "a.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndTheFrameGoesOn) {
    auto& a = h.Create("a");
    // a updates before b, so b.Update can only appear if the exception is caught around the single
    // component and not around the whole pass.
    Add(a, "a").onUpdate = [](Recorder&) { throw std::runtime_error("boom in update"); };
    auto& b = h.Create("b");
    Add(b, "b");
    h.Step(1, 0.001f);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Exception, "boom in update"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "b.Update"), g_calls.end());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButKeepsItsObject) {
    auto& a = h.Create("a");
    auto& r = Add(a, "a");
    h.Step();
    r.SetEnabled(false);
    // Drops the OnDisable that switching off has just recorded.
    g_calls.clear();
    h.Step();
    EXPECT_EQ(g_calls, Calls{});
    r.SetEnabled(true);
    // Switching on again repeats OnEnable at once, but neither Awake nor Start.
    EXPECT_EQ(g_calls, (Calls{"a.OnEnable"}));
}

TEST_F(LifecycleTest, BatchDefersLifecycleUntilHooksHaveSeenEveryObject) {
    std::vector<std::string> seen;
    // The hook captures a local vector, so it must be removed before the test returns: the runtime
    // belongs to the fixture and lives longer.
    int hook = h.GetRuntime().AddPreAwakeHook([&](GameObject& o) { seen.push_back(o.Name()); });
    h.GetRuntime().BeginBatch();
    auto& root = h.Create("root");
    Add(root, "root");
    auto& child = h.Create("child", &root.GetTransform());
    Add(child, "child");
    // Inside the batch even Awake is held back, unlike in a plain Add.
    EXPECT_TRUE(g_calls.empty());
    h.GetRuntime().EndBatch();
    h.GetRuntime().RemovePreAwakeHook(hook);
    EXPECT_EQ(seen, (std::vector<std::string>{"root", "child"}));
    EXPECT_EQ(g_calls, (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ClosingASceneRunsDisableAndDestroyOfEveryObject) {
    auto& scene = h.GetRuntime().CreateScene("Other");
    // Objects are created in the active scene, so this decides which scene a and its child belong
    // to.
    h.GetRuntime().SetActiveScene(scene);
    auto& a = h.Create("a");
    Add(a, "a");
    auto& child = h.Create("c", &a.GetTransform());
    Add(child, "c");
    g_calls.clear();
    h.GetRuntime().CloseScene(scene);
    // All objects are disabled before the first is destroyed, parents first in both rounds.
    EXPECT_EQ(g_calls, (Calls{"a.OnDisable", "c.OnDisable", "a.OnDestroy", "c.OnDestroy"}));
    // The closed scene was the active one, so the remaining scene takes over.
    EXPECT_EQ(h.GetRuntime().ActiveScene()->Name(), "TestScene");
}

TEST_F(LifecycleTest, DontDestroyOnLoadMovesTheTreeOutOfItsScene) {
    auto& scene = h.GetRuntime().CreateScene("Level");
    h.GetRuntime().SetActiveScene(scene);
    auto& keeper = h.Create("keeper");
    auto& child = h.Create("child", &keeper.GetTransform());
    // Called on the root only; the checks below look at the child, which has to travel with it.
    DontDestroyOnLoad(keeper);
    h.GetRuntime().CloseScene(scene);
    Ref<GameObject> ref(&child);
    EXPECT_TRUE(ref.IsAlive());
    EXPECT_EQ(child.GetScene()->Name(), "DontDestroyOnLoad");
}

TEST_F(LifecycleTest, RefReadsNullAndThrowsOnceItsObjectIsGone) {
    auto& a = h.Create("a");
    Ref<GameObject> ref(&a);
    // A Ref to a component goes null together with the object that owns it.
    Ref<Transform> t(&a.GetTransform());
    Destroy(&a);
    EXPECT_TRUE(ref.IsAlive());  // until the end of the frame
    h.Step();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(t.Get(), nullptr);
    // Get() answers null for a dead object, while the arrow operator throws.
    EXPECT_THROW(ref->Name(), MissingReferenceException);
}

TEST_F(LifecycleTest, SetParentKeepsWorldPoseOrLocal) {
    auto& parent = h.Create("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    auto& child = h.Create("child");
    child.GetTransform().SetPosition({12, 0, 0});
    // With true the world position is kept and the local one is solved for: (12 - 10) / 2 = 1.
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    EXPECT_NEAR(child.GetTransform().Position().x, 12, 1e-5);
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 1, 1e-5);
    auto& other = h.Create("other");
    other.GetTransform().SetLocalPosition({1, 0, 0});
    // With false the local position is kept, so the world one becomes 10 + 2 * 1 = 12.
    other.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_NEAR(other.GetTransform().Position().x, 12, 1e-5);
    parent.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(other.GetTransform().Position().x, 2, 1e-5);  // cached world matrix refreshed
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
    other.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(parent.GetTransform().GetChild(0), &other.GetTransform());
}

TEST_F(LifecycleTest, EulerAnglesFollowYawPitchRoll) {
    auto& a = h.Create("a");
    a.GetTransform().SetEulerAngles({0, 90, 0});
    glm::vec3 f = a.GetTransform().Forward();
    EXPECT_NEAR(f.x, 1, 1e-5);
    EXPECT_NEAR(f.z, 0, 1e-5);
    // With three non-zero angles the values only come back unchanged if setting and reading use
    // the same axis order.
    a.GetTransform().SetEulerAngles({30, 45, 10});
    glm::vec3 e = a.GetTransform().EulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
}

TEST_F(LifecycleTest, PostFromAnotherThreadRunsOnTheMainThreadAndThrowingPostsAreLogged) {
    int ran = 0;
    std::thread t([&] {
        h.GetRuntime().Post([] { throw std::runtime_error("post failed"); });
        h.GetRuntime().Post([&] { ++ran; });
    });
    // Joining first means both posts are queued and the thread is finished, so ran can be read
    // without a race. It is still 0 because posting only queues the work.
    t.join();
    EXPECT_EQ(ran, 0);
    h.Step();
    // The throwing post was queued first, so reaching 1 shows that it did not stop the one behind
    // it.
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Exception, "post failed"));
}

// A component found disabled or inactive is passed over without being looked at until it is enabled or its
// object activated again, however that happens.
TEST_F(LifecycleTest, ComponentsSkippedWhileOffRunAgainHoweverTheyComeBack) {
    auto& parent = h.Create("parent");
    auto& child = h.Create("child", &parent.GetTransform());
    auto& a = Add(parent, "a");
    auto& b = Add(child, "b");
    h.Step();
    // The dot in the suffix matters: "b.FixedUpdate" ends with "Update" as well, but not with
    // ".Update".
    auto updates = [] {
        Calls u;
        for (const auto& c : g_calls)
            if (c.ends_with(".Update")) u.push_back(c);
        return u;
    };
    auto frame = [&] {
        g_calls.clear();
        h.Step();
        return updates();
    };

    a.SetEnabled(false);
    parent.SetActive(false);
    EXPECT_EQ(frame(), Calls{});
    // The second frame covers components that an earlier pass has already passed over.
    EXPECT_EQ(frame(), Calls{});
    parent.SetActive(true);  // b comes back with its parent; a is still switched off
    EXPECT_EQ(frame(), (Calls{"b.Update"}));
    a.SetEnabled(true);
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.Update"}));

    // Switched off and on inside a batch, where the lifecycle waits for the batch's end.
    h.GetRuntime().BeginBatch();
    child.SetActive(false);
    child.SetActive(true);
    h.GetRuntime().EndBatch();
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.Update"}));

    // Switched back on by another component's Update, later in the same pass: it runs in that pass, as
    // before it was ever switched off.
    b.SetEnabled(false);
    EXPECT_EQ(frame(), (Calls{"a.Update"}));
    // a sits on the parent and updates first, so b is enabled before the pass reaches the child.
    a.onUpdate = [&](Recorder&) { b.SetEnabled(true); };
    EXPECT_EQ(frame(), (Calls{"a.Update", "b.Update"}));
}

// A module that notes, as it goes, which modules its runtime still finds.
struct Counter : RuntimeModule {
    explicit Counter(Runtime& rt) : runtime(rt) {}
    // Asks the runtime during its own destruction. The answer goes into a static because the
    // object's members are gone by the time the test reads it.
    ~Counter() override { foundWhileGoing = runtime.FindModule<Counter>() != nullptr; }
    Runtime& runtime;
    int count = 0;
    static inline bool foundWhileGoing = true;
};
// A second module type, to show that the lookup tells types apart.
struct Other : RuntimeModule {
    explicit Other(Runtime&) {}
};

TEST(RuntimeModules, EachRuntimeMakesItsOwnOnFirstUseAndFindsItUntilItGoes) {
    // Held by pointer so the test can end this runtime at a chosen moment and look at the flag
    // afterwards.
    auto first = std::make_unique<Runtime>();
    EXPECT_EQ(first->FindModule<Counter>(), nullptr) << "made only on first use";
    first->GetModule<Counter>().count = 1;
    EXPECT_EQ(&first->GetModule<Counter>(), first->FindModule<Counter>());
    EXPECT_EQ(first->FindModule<Other>(), nullptr);
    {
        Runtime second;
        EXPECT_EQ(second.FindModule<Counter>(), nullptr) << "another runtime has none yet";
        EXPECT_EQ(second.GetModule<Counter>().count, 0);
        EXPECT_NE(&second.GetModule<Counter>(), first->FindModule<Counter>());
        first->MakeCurrent();
    }
    EXPECT_EQ(first->GetModule<Counter>().count, 1);
    // The inner runtime's Counter has already written to this flag when it was destroyed. Setting
    // it to true again makes sure the check below sees the answer from first's module.
    Counter::foundWhileGoing = true;
    first.reset();
    EXPECT_FALSE(Counter::foundWhileGoing) << "a module being destroyed is no longer found";
}
