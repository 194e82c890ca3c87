// Bindings to a component of a fresh object tree, and the project context's injection of scene objects.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/Injection.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/scene/SceneManager.h"
#include "support/Harness.h"

using namespace engine;
using engine::di::Container;

namespace {

// Global, so Probe and CounterInstaller can write to it without a link to the running test. The
// tests compare the whole vector, which makes the order of entries part of what they check.
std::vector<std::string> g_log;

class ICounter {
public:
    virtual ~ICounter() = default;
    virtual int Next() = 0;
};
class Counter final : public ICounter {
public:
    int Next() override { return ++_n; }

private:
    int _n = 0;
};

class IRunner {
public:
    virtual ~IRunner() = default;
    virtual std::string Id() const = 0;
};

// Records whether its dependency was there when it woke.
class Probe : public Behaviour {
public:
    void Construct(ICounter& c) {
        counter = &c;
        g_log.push_back("inject " + GetGameObject().Name());
    }
    // Not owned. It stays null until Construct has run, and both Awake and the tests read null as
    // "not injected".
    ICounter* counter = nullptr;
    bool injectedBeforeAwake = false;
    static void Describe(TypeBuilder<Probe>& b) {
        // Registers Construct under di::kInjectName. Runner has no such entry, so injecting it
        // leaves no line in the log.
        b.Name("ditest::Probe").Static<di::InjectSig>(di::kInjectName, di::Method<&Probe::Construct>());
    }

protected:
    void Awake() override {
        // Taken once, at the moment of waking, so an injection that comes later sets counter but
        // cannot turn this flag true.
        injectedBeforeAwake = counter != nullptr;
        g_log.push_back("awake " + GetGameObject().Name());
    }
};

// Derives from Behaviour and IRunner side by side. IRunner has no way to the game object, so tests
// that hold an IRunner& use dynamic_cast to get across to the component.
class Runner final : public Behaviour, public IRunner {
public:
    std::string Id() const override { return GetGameObject().Name(); }
    static void Describe(TypeBuilder<Runner>& b) { b.Name("ditest::Runner"); }
};

// Builds "Runner" with a Runner on its inactive child and a Probe on the root, like a small template.
struct RunnerFactory {
    // A pointer, so that copies of the factory count into the same int of the test and the const
    // call operator can still change it. The int must outlive every call.
    int* calls;
    GameObject& operator()(Transform* parent) const {
        ++*calls;
        auto& root = GameObject::Create("RunnerRoot", parent);
        // The Probe is added to an active object, yet the tests expect its wake-up only after the
        // child was injected too. Nothing in the factory may therefore rely on Awake having run.
        root.AddComponent<Probe>();
        auto& child = GameObject::Create("RunnerChild", &root.GetTransform());
        // Switched off before it gets components, so neither of them wakes while the tree is being
        // built.
        child.SetActive(false);
        child.AddComponent<Probe>();
        child.AddComponent<Runner>();
        // Hands back the root although the Runner sits one level down on an inactive child. The
        // binding has to search the whole tree, inactive objects included, to find it.
        return root;
    }
};

class CounterInstaller final : public di::MonoInstaller {
public:
    static void Describe(TypeBuilder<CounterInstaller>& b) {
        b.Name("ditest::CounterInstaller").Base<di::MonoInstaller>();
    }

protected:
    void InstallBindings() override {
        g_log.push_back("install");
        // AsSingle makes later resolves return the counter that was injected into the scene's
        // probes, which the tests check by comparing addresses.
        GetContainer().Bind<ICounter>().To<Counter>().FromNew().AsSingle();
    }
};

class DiNewInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log outlives each fixture, so entries of an earlier test would otherwise appear in
        // the next one's comparison.
        g_log.clear();
        // The registry is one shared instance. The types have to be known to it before a test adds
        // them as components or names them in JSON, such as "ditest::Probe".
        auto& r = TypeRegistry::Instance();
        r.Register<Probe>();
        r.Register<Runner>();
        r.Register<CounterInstaller>();
    }
    engine::testing::Harness h;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(DiNewInstanceTest, ALazyInstanceIsNotMadeWithoutAConsumer) {
    int calls = 0;
    Container c;
    c.Bind<ICounter>().To<Counter>().FromNew();
    c.Bind<IRunner>().To<Runner>().FromComponentInNewObject(RunnerFactory{&calls});
    c.Build();
    // Runs a frame as well, so an instance created late, after Build, would also be noticed.
    h.Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(GameObject::Find("RunnerRoot"), nullptr);
}

TEST_F(DiNewInstanceTest, EveryComponentOfTheInstanceIsInjectedBeforeAwake) {
    int calls = 0;
    auto& holder = h.Create("Holder");
    Container c;
    c.Bind<ICounter>().To<Counter>().FromNew();
    c.Bind<IRunner>()
        .To<Runner>()
        .FromComponentInNewObject(RunnerFactory{&calls}, &holder.GetTransform())
        .NonLazy();
    // NonLazy makes Build itself call the factory, so the count is 1 before anything is resolved.
    c.Build();
    EXPECT_EQ(calls, 1);
    // The inactive child is injected now and wakes only when activated.
    EXPECT_EQ(g_log, (Log{"inject RunnerRoot", "inject RunnerChild", "awake RunnerRoot"}));
    IRunner& runner = c.Resolve<IRunner>();
    // The name of the child, not of the root: the component was found below the object that the
    // factory returned.
    EXPECT_EQ(runner.Id(), "RunnerChild");
    auto& root = *holder.GetTransform().GetChild(0)->GetGameObject().GetComponent<Probe>();
    EXPECT_TRUE(root.injectedBeforeAwake);
    auto& childObject = dynamic_cast<Runner&>(runner).GetGameObject();
    // The child's Probe wakes only here, long after its injection, so its flag could not be
    // checked earlier.
    childObject.SetActive(true);
    EXPECT_TRUE(childObject.GetComponent<Probe>()->injectedBeforeAwake);
    // Same address and an unchanged count: the binding keeps one instance even though AsSingle was
    // not requested.
    EXPECT_EQ(&c.Resolve<IRunner>(), &runner);
    EXPECT_EQ(calls, 1);
}

TEST_F(DiNewInstanceTest, ATemplateInstanceIsMadeOnlyForAConsumerAndInjectedBeforeAwake) {
    auto folder = h.DataFolder() / "assets";
    std::filesystem::create_directories(folder / "resources/Infrastructure");
    // The stream is a temporary that closes at the end of this statement, so the JSON is complete
    // on disk before the database is pointed at the folder.
    std::ofstream(folder / "resources/Infrastructure/Runner.json") << R"({ "root": {
        "name": "Runner",
        "components": [ { "type": "ditest::Probe" }, { "type": "ditest::Runner" } ],
        "children": [ { "name": "Sleeper", "active": false, "components": [ { "type": "ditest::Probe" } ] } ] } })";
    AssetDatabase::SetRoot(folder);
    // The load path leaves out the asset root, the "resources" folder and the extension:
    // "Infrastructure/Runner" finds resources/Infrastructure/Runner.json.
    auto* runnerTemplate = Resources::Load<Template>("Infrastructure/Runner");
    // Must be an ASSERT, because the pointer is dereferenced in the binding below.
    ASSERT_NE(runnerTemplate, nullptr);

    auto& installer = h.Create("Installer");
    Container c;
    c.Bind<ICounter>().To<Counter>().FromNew();
    c.Bind<IRunner>()
        .To<Runner>()
        .FromComponentInNewTemplate(*runnerTemplate, &installer.GetTransform())
        .AsSingle();
    c.Build();
    h.Step();
    EXPECT_EQ(installer.GetTransform().ChildCount(), 0);  // lazy, and nobody asked

    IRunner& runner = c.Resolve<IRunner>();
    // The template's root is named "Runner"; the instance carries the added suffix "(Clone)".
    EXPECT_EQ(runner.Id(), "Runner(Clone)");
    EXPECT_EQ(installer.GetTransform().ChildCount(), 1);
    // Both probes are injected before the first wakes. Sleeper has no awake entry because the
    // template declares it inactive.
    EXPECT_EQ(g_log, (Log{"inject Runner(Clone)", "inject Sleeper", "awake Runner(Clone)"}));
    auto& root = dynamic_cast<Runner&>(runner).GetGameObject();
    EXPECT_TRUE(root.GetComponent<Probe>()->injectedBeforeAwake);
    auto* sleeper = root.GetComponentInChildren<Probe>(true);
    ASSERT_NE(sleeper, nullptr);
    EXPECT_EQ(sleeper->counter, root.GetComponent<Probe>()->counter);
    EXPECT_EQ(&c.Resolve<IRunner>(), &runner);
    // The second resolve reused the instance, so the parent still has a single child.
    EXPECT_EQ(installer.GetTransform().ChildCount(), 1);
}

TEST_F(DiNewInstanceTest, AnInstanceWithoutTheComponentIsAnErrorAndLeavesNothing) {
    Container c;
    c.Bind<IRunner>().To<Runner>().FromComponentInNewObject(
        [](Transform* parent) -> GameObject& { return GameObject::Create("Empty", parent); });
    // Passes without an error: the binding is lazy, so the missing Runner shows up only when
    // Resolve calls the factory.
    c.Build();
    try {
        c.Resolve<IRunner>();
        // Reached only if Resolve returns normally. An exception of another type is not caught
        // here and fails the test as well.
        ADD_FAILURE() << "expected an error";
    } catch (const di::BindingError& e) {
        EXPECT_NE(std::string(e.what()).find("'Empty' has no component 'ditest::Runner'"), std::string::npos)
            << e.what();
    }
    // The factory had already created the object when the search failed, so the container has to
    // remove it before the error gets out.
    EXPECT_EQ(GameObject::Find("Empty"), nullptr);
}

TEST_F(DiNewInstanceTest, ADestroyedInstanceIsReportedNotHandedOut) {
    int calls = 0;
    Container c;
    c.Bind<ICounter>().To<Counter>().FromNew();
    c.Bind<IRunner>().To<Runner>().FromComponentInNewObject(RunnerFactory{&calls});
    c.Build();
    auto& runner = dynamic_cast<Runner&>(c.Resolve<IRunner>());
    // The Runner is on the child, so its parent is the root of the instance; destroying that takes
    // the child with it.
    Destroy(runner.GetGameObject().GetTransform().Parent()->GetGameObject());
    // Gives the destruction a frame to take effect. From here on the runner reference must not be
    // used.
    h.Step();
    // The container has to notice that its kept instance is gone. It neither returns the dead
    // object nor calls the factory for a replacement.
    EXPECT_THROW(c.Resolve<IRunner>(), di::ResolveError);
}

TEST_F(DiNewInstanceTest, ContextInjectsBatchedObjectsBeforeAwakeAlsoUnderInactiveParents) {
    auto& context = di::ProjectContext::Of(h.GetRuntime());
    context.AddInstaller([](Container& c) { c.Bind<ICounter>().To<Counter>().FromNew(); });
    context.Install();
    context.Install();  // once only

    // Objects made until EndBatch are held back, so the context can inject all of them before the
    // first Awake.
    h.GetRuntime().BeginBatch();
    auto& parent = h.Create("Parent");
    parent.SetActive(false);
    auto& child = h.Create("Child", &parent.GetTransform());
    auto& probe = child.AddComponent<Probe>();
    auto& loose = h.Create("Loose").AddComponent<Probe>();
    h.GetRuntime().EndBatch();

    EXPECT_TRUE(loose.injectedBeforeAwake);
    // The probe under the inactive parent has been injected but has not woken yet, so only its
    // counter can be checked at this point.
    EXPECT_NE(probe.counter, nullptr);
    // Wakes the child, whose flag now shows that the injection came first.
    parent.SetActive(true);
    EXPECT_TRUE(probe.injectedBeforeAwake);
    EXPECT_EQ(probe.counter, loose.counter);
}

TEST_F(DiNewInstanceTest, AnInstallerInTheFirstSceneRunsBeforeAnythingInItIsInjected) {
    // Install is not called in this test. The installer component found in the batch is what gets
    // the context installed.
    auto& context = di::ProjectContext::Of(h.GetRuntime());
    h.GetRuntime().BeginBatch();
    auto& consumer = h.Create("Consumer").AddComponent<Probe>();  // comes before the installer
    h.Create("Boot").AddComponent<CounterInstaller>();
    h.GetRuntime().EndBatch();

    EXPECT_TRUE(context.IsInstalled());
    // Consumer was created before Boot, but "install" still comes first: creation order does not
    // decide when installers run.
    EXPECT_EQ(g_log, (Log{"install", "inject Consumer", "awake Consumer"}));
    EXPECT_EQ(consumer.counter, &context.GetContainer().Resolve<ICounter>());

    // A later scene's installer cannot add bindings any more, and says so.
    h.GetRuntime().BeginBatch();
    // The context was installed by the first batch and its bindings are fixed, so this installer
    // is skipped with a warning that names its object.
    h.Create("LateBoot").AddComponent<CounterInstaller>();
    h.GetRuntime().EndBatch();
    EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "The installer on 'LateBoot' did not run"));
}

TEST_F(DiNewInstanceTest, InstancesBoundWithoutParentLiveUnderTheContextAcrossScenes) {
    int calls = 0;
    auto& context = di::ProjectContext::Of(h.GetRuntime());
    context.AddInstaller([&](Container& c) {
        c.Bind<ICounter>().To<Counter>().FromNew();
        // No parent is passed, in contrast to the tests that give a holder. NonLazy creates the
        // instance during Install, while the first scene is still open.
        c.Bind<IRunner>().To<Runner>().FromComponentInNewObject(RunnerFactory{&calls}).NonLazy();
    });
    context.Install();
    auto& runner = dynamic_cast<Runner&>(context.GetContainer().Resolve<IRunner>());
    EXPECT_EQ(runner.GetGameObject().GetScene(), &h.GetRuntime().DontDestroyOnLoadScene());

    Scene& next = h.GetRuntime().CreateScene("Next");
    // Closes the scene that was current when the instance was made. An instance living there would
    // be destroyed with it, and the Resolve below would throw.
    h.GetRuntime().CloseScene(h.GetScene());
    EXPECT_EQ(h.GetRuntime().ActiveScene(), &next);
    EXPECT_EQ(&context.GetContainer().Resolve<IRunner>(), &runner);
    EXPECT_EQ(calls, 1);
}

TEST_F(DiNewInstanceTest, ObjectsMadeOutsideABatchAreLeftAlone) {
    auto& context = di::ProjectContext::Of(h.GetRuntime());
    context.AddInstaller([](Container& c) { c.Bind<ICounter>().To<Counter>().FromNew(); });
    context.Install();
    // The context is installed, but with no batch open nothing injects a component added by hand.
    auto& probe = h.Create("Plain").AddComponent<Probe>();
    EXPECT_EQ(probe.counter, nullptr);
    // The explicit way to inject such an object; it fills counter even though the component was
    // added earlier.
    context.GetContainer().InjectGameObject(probe.GetGameObject());
    EXPECT_NE(probe.counter, nullptr);
}

TEST_F(DiNewInstanceTest, LoadedScenesAreInjectedBeforeAwakeByTheirOwnInstaller) {
    auto folder = h.DataFolder() / "assets";
    std::filesystem::create_directories(folder / "scenes");
    // Lists the scenes that can be loaded by name and picks the one that LoadFirstScene opens.
    // Each name matches a file in the scenes folder.
    std::ofstream(folder / "build.json") << R"({ "scenes": ["Boot", "Level"], "firstScene": "Boot" })";
    std::ofstream(folder / "scenes/Boot.json") << R"({ "objects": [
        { "name": "Consumer", "components": [ { "type": "ditest::Probe" } ] },
        { "name": "Boot", "components": [ { "type": "ditest::CounterInstaller" } ] } ] })";
    std::ofstream(folder / "scenes/Level.json") << R"({ "objects": [
        { "name": "Hidden", "active": false, "children": [
            { "name": "Deep", "components": [ { "type": "ditest::Probe" } ] } ] } ] })";
    AssetDatabase::SetRoot(folder);
    // Fetched before the first scene loads and not installed by hand; the CounterInstaller in Boot
    // has to do that.
    auto& context = di::ProjectContext::Of(h.GetRuntime());
    auto& scenes = h.GetRuntime().GetModule<SceneManager>();

    auto boot = scenes.LoadFirstScene();
    // Loading is asynchronous, so the harness keeps running until the operation reports that it is
    // done. That alone does not mean success, hence the check of Failed next.
    ASSERT_TRUE(h.RunUntil([&] { return boot->IsDone(); }));
    ASSERT_FALSE(boot->Failed());
    EXPECT_TRUE(context.IsInstalled());
    auto* consumer = GameObject::Find("Consumer")->GetComponent<Probe>();
    EXPECT_TRUE(consumer->injectedBeforeAwake);

    auto level = scenes.LoadSceneAsync("Level");
    ASSERT_TRUE(h.RunUntil([&] { return level->IsDone(); }));
    Scene* levelScene = scenes.GetSceneByName("Level");
    ASSERT_NE(levelScene, nullptr);
    GameObject& hidden = *levelScene->RootObjects().front();
    // The true argument includes inactive objects; without it Deep, whose parent is inactive,
    // would not be found.
    auto* deep = hidden.GetComponentInChildren<Probe>(true);
    ASSERT_NE(deep, nullptr);
    // Level has no installer of its own. Its probe gets the counter that Boot's installer bound in
    // the shared context.
    EXPECT_EQ(deep->counter, &context.GetContainer().Resolve<ICounter>());
    // Deep is injected on load but has no awake entry, as Hidden was never activated.
    EXPECT_EQ(g_log, (Log{"install", "inject Consumer", "awake Consumer", "inject Deep"}));
}
