#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/Injection.h"
#include "support/Harness.h"

using namespace engine;
using engine::di::Container;

namespace {

std::vector<std::string> g_log;

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const std::string& line) = 0;
};

class Clock final : public IClock, public ILogSink {
public:
    Clock() { g_log.push_back("new Clock"); }
    ~Clock() override { g_log.push_back("~Clock"); }
    int Now() const override { return 42; }
    void Write(const std::string& line) override { g_log.push_back("sink " + line); }
};

// Declares its dependency through Create.
class Scheduler {
public:
    explicit Scheduler(IClock& clock) : clock(clock) { g_log.push_back("new Scheduler"); }
    ~Scheduler() { g_log.push_back("~Scheduler"); }
    static std::unique_ptr<Scheduler> Create(di::Container& c) {
        return std::make_unique<Scheduler>(c.Resolve<IClock>());
    }
    IClock& clock;
};

// Method injection on an engine object, with every parameter kind.
class Service : public Object {
public:
    Service() { g_log.push_back("new Service"); }
    ~Service() override { g_log.push_back("~Service"); }
    void Construct(IClock& c, Scheduler* s, Ref<Service> self, di::Container& container) {
        g_log.push_back("inject Service");
        clock = &c;
        scheduler = s;
        selfRef = self;
        owner = &container;
    }
    const IClock* clock = nullptr;
    Scheduler* scheduler = nullptr;
    Ref<Service> selfRef;
    di::Container* owner = nullptr;
    static void Describe(TypeBuilder<Service>& b) {
        b.Name("ditest::Service").Static<di::InjectSig>(di::kInjectName, di::Method<&Service::Construct>());
    }
};

// Two objects whose injection methods need each other: fine, since both exist before either is injected.
class Left;
class Right;
class Left : public Object {
public:
    Left() { g_log.push_back("new Left"); }
    void Construct(Right& r) {
        g_log.push_back("inject Left");
        right = &r;
    }
    Right* right = nullptr;
    static void Describe(TypeBuilder<Left>& b) {
        b.Name("ditest::Left").Static<di::InjectSig>(di::kInjectName, di::Method<&Left::Construct>());
    }
};
class Right : public Object {
public:
    Right() { g_log.push_back("new Right"); }
    void Construct(Left& l) {
        g_log.push_back("inject Right");
        left = &l;
    }
    Left* left = nullptr;
    static void Describe(TypeBuilder<Right>& b) {
        b.Name("ditest::Right").Static<di::InjectSig>(di::kInjectName, di::Method<&Right::Construct>());
    }
};

// A constructor cycle: each needs the other to exist first.
class Egg;
class Hen {
public:
    static std::unique_ptr<Hen> Create(di::Container& c);
};
class Egg {
public:
    static std::unique_ptr<Egg> Create(di::Container& c) {
        c.Resolve<Hen>();
        return std::make_unique<Egg>();
    }
};
std::unique_ptr<Hen> Hen::Create(di::Container& c) {
    c.Resolve<Egg>();
    return std::make_unique<Hen>();
}

// Field injection and a base injected before the derived type.
class BaseView : public Behaviour {
public:
    Ref<Service> service;
    std::vector<std::string> seen;
    static void Describe(TypeBuilder<BaseView>& b) {
        b.Name("ditest::BaseView").Static<di::InjectSig>(di::kInjectName, di::Field<&BaseView::service>());
    }
};
class ScoreView final : public BaseView {
public:
    void Construct(IClock& c) {
        seen.push_back(service ? "service before clock" : "clock first");
        clock = &c;
    }
    IClock* clock = nullptr;
    IClock* clockSeenInAwake = nullptr;
    static void Describe(TypeBuilder<ScoreView>& b) {
        b.Name("ditest::ScoreView")
            .Base<BaseView>()
            .Static<di::InjectSig>(di::kInjectName, di::Method<&ScoreView::Construct>());
    }

protected:
    void Awake() override { clockSeenInAwake = clock; }
};

// Not an engine object: declares its injection under the plain signature.
struct Tally {
    void Construct(IClock& c) { clock = &c; }
    IClock* clock = nullptr;
    static void Describe(TypeBuilder<Tally>& b) {
        b.Name("ditest::Tally").Static<di::PlainInjectSig>(di::kInjectName, di::Method<&Tally::Construct>());
    }
};

class NeedsMissing : public Object {
public:
    void Construct(ILogSink&) {}
    static void Describe(TypeBuilder<NeedsMissing>& b) {
        b.Name("ditest::NeedsMissing")
            .Static<di::InjectSig>(di::kInjectName, di::Method<&NeedsMissing::Construct>());
    }
};

class DiContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        auto& r = TypeRegistry::Instance();
        r.Register<Service>();
        r.Register<Left>();
        r.Register<Right>();
        r.Register<BaseView>();
        r.Register<ScoreView>();
        r.Register<Tally>();
        r.Register<NeedsMissing>();
        r.Register<Clock>([](TypeBuilder<Clock>& b) { b.Name("ditest::Clock"); });
        r.Register<IClock>([](TypeBuilder<IClock>& b) { b.Name("ditest::IClock"); });
    }
    engine::testing::Harness h;
};

using Log = std::vector<std::string>;

template <class F>
std::string ErrorOf(F&& f) {
    try {
        f();
    } catch (const di::ContainerError& e) {
        return e.what();
    }
    return "<no error>";
}

}  // namespace

TEST_F(DiContainerTest, LazyBindingIsNeverMadeWithoutAConsumer) {
    Container c;
    c.Bind<IClock>().To<Clock>().FromNew().AsSingle();
    c.Build();
    EXPECT_TRUE(g_log.empty());
    IClock& first = c.Resolve<IClock>();
    IClock& second = c.Resolve<IClock>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(g_log, Log{"new Clock"});
}

TEST_F(DiContainerTest, NonLazyInstancesAreMadeInDeclarationOrderThenInjected) {
    {
        Container c;
        c.Bind<Left>().FromNew().NonLazy();
        c.Bind<Right>().FromNew().NonLazy();
        c.Build();
        EXPECT_EQ(g_log, (Log{"new Left", "new Right", "inject Left", "inject Right"}));
        EXPECT_EQ(c.Resolve<Left>().right, &c.Resolve<Right>());
        EXPECT_EQ(c.Resolve<Right>().left, &c.Resolve<Left>());
    }
}

TEST_F(DiContainerTest, ConstructorDependenciesAreMadeOnDemandDuringBuild) {
    {
        Container c;
        c.Bind<Scheduler>().FromNew().NonLazy();
        c.Bind<IClock>().To<Clock>().FromNew();  // lazy, declared later, made because the scheduler needs it
        c.Build();
        EXPECT_EQ(g_log, (Log{"new Clock", "new Scheduler"}));
        EXPECT_EQ(c.Resolve<Scheduler>().clock.Now(), 42);
    }
    // Reverse order of creation.
    EXPECT_EQ(g_log, (Log{"new Clock", "new Scheduler", "~Scheduler", "~Clock"}));
}

TEST_F(DiContainerTest, SeveralContractsShareOneInstance) {
    Container c;
    c.Bind<IClock, ILogSink, Clock>().FromNew();
    c.Bind<Scheduler>().FromNew();
    c.Build();
    Clock& clock = c.Resolve<Clock>();
    EXPECT_EQ(&c.Resolve<IClock>(), static_cast<IClock*>(&clock));
    EXPECT_EQ(&c.Resolve<ILogSink>(), static_cast<ILogSink*>(&clock));

    Container d;
    d.Bind<IClock>().To<Clock>().FromNew().AlsoAs<ILogSink>();
    d.Build();
    d.Resolve<ILogSink>().Write("x");
    EXPECT_EQ(static_cast<const void*>(&d.Resolve<IClock>()),
              static_cast<const void*>(static_cast<Clock*>(&d.Resolve<IClock>())));
    EXPECT_EQ(dynamic_cast<Clock*>(&d.Resolve<ILogSink>()), dynamic_cast<Clock*>(&d.Resolve<IClock>()));
    EXPECT_EQ(g_log.back(), "sink x");
}

TEST_F(DiContainerTest, UnrelatedContractsNeedAConcreteType) {
    Clock clock;
    Container c;
    EXPECT_NE(ErrorOf([&] { c.Bind<IClock, ILogSink>().FromInstance(&clock); }).find("To<Concrete>()"),
              std::string::npos);
    Container e;
    e.Bind<IClock, ILogSink>();
    EXPECT_NE(ErrorOf([&] { e.Build(); }).find("To<Concrete>()"), std::string::npos);
    Container d;
    d.Bind<IClock, ILogSink>().To<Clock>().FromNew();
    d.Build();
    EXPECT_EQ(d.Resolve<IClock>().Now(), 42);
}

TEST_F(DiContainerTest, InstancesAreOwnedOnlyWhenHandedOver) {
    Clock outside;
    {
        Container c;
        c.Bind<IClock>().FromInstance(&outside);
        c.Bind<Scheduler>().FromInstance(std::make_unique<Scheduler>(outside));
        c.Build();
        EXPECT_EQ(&c.Resolve<IClock>(), &outside);
    }
    EXPECT_EQ(g_log, (Log{"new Clock", "new Scheduler", "~Scheduler"}));
}

TEST_F(DiContainerTest, FactoryMethodsMayOwnOrLend) {
    Clock lent;
    Container c;
    c.Bind<IClock>().FromMethod([&](Container&) -> IClock& { return lent; });
    c.Bind<Scheduler>().FromMethod(
        [](Container& k) { return std::make_unique<Scheduler>(k.Resolve<IClock>()); });
    c.Build();
    EXPECT_EQ(&c.Resolve<Scheduler>().clock, &lent);
}

TEST_F(DiContainerTest, ErrorsNameTheTypes) {
    Container c;
    c.Bind<IClock>().To<Clock>().FromNew();
    // Unknown contract.
    std::string unknown = ErrorOf([&] { c.Resolve<ILogSink>(); });
    EXPECT_NE(unknown.find("ILogSink"), std::string::npos) << unknown;
    EXPECT_THROW(c.Resolve<ILogSink>(), di::ResolveError);
    EXPECT_EQ(c.TryResolve<ILogSink>(), nullptr);
    // A second binding of a contract, directly or as an extra contract.
    std::string duplicate = ErrorOf([&] { c.Bind<IClock>().To<Clock>().FromNew(); });
    EXPECT_NE(duplicate.find("'ditest::IClock' is already bound (to 'ditest::Clock')"), std::string::npos)
        << duplicate;
    EXPECT_THROW(c.Bind<Clock>().FromNew().AlsoAs<IClock>(), di::BindingError);
    // A source chosen twice.
    EXPECT_THROW(c.Bind<Scheduler>().FromNew().FromNew(), di::BindingError);
}

TEST_F(DiContainerTest, AMissingDependencyNamesWhatNeededIt) {
    Container c;
    c.Bind<NeedsMissing>().FromNew().NonLazy();
    std::string message = ErrorOf([&] { c.Build(); });
    EXPECT_NE(message.find("ILogSink"), std::string::npos) << message;
    EXPECT_NE(message.find("needed to inject 'ditest::NeedsMissing'"), std::string::npos) << message;
}

TEST_F(DiContainerTest, AConstructorCycleIsAnErrorNamingTheChain) {
    Container c;
    c.Bind<Hen>().FromNew().NonLazy();
    c.Bind<Egg>().FromNew();
    std::string message;
    try {
        c.Build();
    } catch (const di::CycleError& e) {
        message = e.what();
    }
    EXPECT_NE(message.find("Hen -> "), std::string::npos) << message;
    EXPECT_NE(message.find("Egg -> "), std::string::npos) << message;
}

TEST_F(DiContainerTest, ABindingWithoutASourceFailsTheBuild) {
    Container c;
    c.Bind<IClock>();
    std::string message = ErrorOf([&] { c.Build(); });
    EXPECT_NE(message.find("'ditest::IClock' has no source"), std::string::npos) << message;
}

TEST_F(DiContainerTest, ParameterKindsResolveAsDeclared) {
    Container c;
    c.Bind<IClock>().To<Clock>().FromNew();
    c.Bind<Service>().FromNew().NonLazy();  // Scheduler* is optional and unbound
    c.Build();
    Service& s = c.Resolve<Service>();
    EXPECT_EQ(s.clock, &c.Resolve<IClock>());
    EXPECT_EQ(s.scheduler, nullptr);
    EXPECT_EQ(s.selfRef.Get(), &s);
    EXPECT_EQ(s.owner, &c);
}

TEST_F(DiContainerTest, LazyInstancesAreInjectedWhenFirstResolvedAfterBuild) {
    Container c;
    c.Bind<IClock>().To<Clock>().FromNew();
    c.Bind<Service>().FromNew();
    c.Build();
    EXPECT_TRUE(g_log.empty());
    EXPECT_NE(c.Resolve<Service>().clock, nullptr);
    EXPECT_EQ(g_log, (Log{"new Service", "new Clock", "inject Service"}));
}

TEST_F(DiContainerTest, BoundInstancesAreInjectedByBuild) {
    Tally tally;
    Container c;
    c.Bind<IClock>().To<Clock>().FromNew();
    c.Bind<Tally>().FromInstance(&tally);
    EXPECT_EQ(tally.clock, nullptr);
    c.Build();
    EXPECT_EQ(tally.clock, &c.Resolve<IClock>());
}

TEST_F(DiContainerTest, ComponentsGetBaseInjectionFirstAndEachObjectOnce) {
    Container c;
    c.Bind<IClock>().To<Clock>().FromNew();
    c.Bind<Service>().FromNew();
    c.Build();
    h.GetRuntime().BeginBatch();
    auto& root = h.Create("root");
    auto& view = root.AddComponent<ScoreView>();
    auto& child = h.Create("child", &root.GetTransform());
    auto& inner = child.AddComponent<BaseView>();
    c.InjectGameObject(root);
    c.InjectGameObject(root);  // already injected: nothing runs twice
    h.GetRuntime().EndBatch();
    EXPECT_EQ(view.seen, std::vector<std::string>{"service before clock"});
    EXPECT_EQ(view.clockSeenInAwake, &c.Resolve<IClock>());
    EXPECT_EQ(inner.service.Get(), &c.Resolve<Service>());
    EXPECT_TRUE(c.IsInjected(view));
    c.Inject(view);  // an explicit call always runs
    EXPECT_EQ(view.seen.size(), 2u);
}

TEST_F(DiContainerTest, NoBindingsAfterBuild) {
    Container c;
    c.Build();
    EXPECT_THROW(c.Bind<IClock>().To<Clock>().FromNew(), di::BindingError);
    EXPECT_THROW(c.Build(), di::BindingError);
}
