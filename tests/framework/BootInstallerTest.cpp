/*
 * Checks how two lists of type names become container bindings, using small service and module
 * types that leave a trace when their initialisers run. The fixture registers those types, hangs
 * the installer on a harness object and points it at two lists it owns. A test fills the lists,
 * calls Install() and then reads the harness log for rejected entries, the shared Calls() journal
 * for what ran and in which order, and the container for what was bound. The lists must be filled
 * before Install(), because that call reads them, and tests that go on to resolve the recording
 * types build the container first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameworkTestSupport.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/di/Container.h"
#include "engine/di/Errors.h"
#include "framework/infrastructure/BootInstaller.h"
#include "framework/infrastructure/MissingResourceError.h"
#include "framework/infrastructure/TypeInitializer.h"
#include "framework/state_machine/StateMachine.h"
#include "framework/state_machine/StateTransitionHolder.h"
#include "support/Harness.h"

using namespace engine;
using framework::BootInstaller;
using framework::TypeInitializer;
using frameworktest::HasLine;

namespace {

// The initialisers are static functions with no fixture to write to, so they share this
// function-local vector. It lives as long as the process, which is why SetUp empties it before
// each test.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A service that records its initialiser's arguments and binds itself.
class RecordingService final : public framework::IService {
public:
    // The parent's name goes into the record so that a test can tell which transform was handed
    // over. With the fixture's object the entry reads "service under Installer".
    static void InitializeService(di::Container& container, Transform& parent) {
        Calls().push_back("service under " + parent.GetGameObject().Name());
        container.Bind<RecordingService>().FromNew().AsSingle().NonLazy();
    }
    // The marker and the initialiser are separate facts about a type: the marker decides which
    // list may name it, and the function is looked up under the registered method name. Leaving
    // out either one leads to a different error line.
    static void Describe(TypeBuilder<RecordingService>& b) {
        b.Name("installertest::RecordingService")
            .Marker<framework::IService>()
            .Static<TypeInitializer::ServiceInitializer>(TypeInitializer::InitializeServiceName,
                                                         &RecordingService::InitializeService);
    }
};

class RecordingModule final : public framework::IModule {
public:
    static void InitializeModule(di::Container& container) {
        Calls().push_back("module");
        container.Bind<RecordingModule>().FromNew().AsSingle();
    }
    static void Describe(TypeBuilder<RecordingModule>& b) {
        b.Name("installertest::RecordingModule")
            .Marker<framework::IModule>()
            .Static<TypeInitializer::ModuleInitializer>(TypeInitializer::InitializeModuleName,
                                                        &RecordingModule::InitializeModule);
    }
};

// Carry their marker but declare no initialiser.
class BareService final : public framework::IService {
public:
    // Without a Static entry the type passes the marker check and fails at the method lookup, so
    // it reaches the "cant find 'InitializeService' method" message instead of "Cannot find type".
    static void Describe(TypeBuilder<BareService>& b) { b.Name("installertest::BareService").Marker<framework::IService>(); }
};
class BareModule final : public framework::IModule {
public:
    static void Describe(TypeBuilder<BareModule>& b) { b.Name("installertest::BareModule").Marker<framework::IModule>(); }
};

class ThrowingModule final : public framework::IModule {
public:
    // Throws before recording or binding anything, so an empty journal afterwards speaks for the
    // entries that come later in the list.
    static void InitializeModule(di::Container&) { throw std::runtime_error("module failed"); }
    static void Describe(TypeBuilder<ThrowingModule>& b) {
        b.Name("installertest::ThrowingModule")
            .Marker<framework::IModule>()
            .Static<TypeInitializer::ModuleInitializer>(TypeInitializer::InitializeModuleName,
                                                        &ThrowingModule::InitializeModule);
    }
};

// Works for both list types because they share the two field names. Info appears only in the
// return type and cannot be deduced, so callers have to spell it out.
template <class Info>
Info Entry(std::string shortName, std::string fullName) {
    Info info;
    info.ItemName = std::move(shortName);
    info.ItemFullName = std::move(fullName);
    return info;
}

class BootInstallerTest : public ::testing::Test {
protected:
    // The installer receives plain pointers from get(), so the fixture remains the owner of both
    // lists and a test can still change them, or unset one, after this point.
    void SetUp() override {
        auto& registry = TypeRegistry::Instance();
        registry.Register<RecordingService>();
        registry.Register<RecordingModule>();
        registry.Register<BareService>();
        registry.Register<BareModule>();
        registry.Register<ThrowingModule>();
        Calls().clear();
        installer = &h.Create("Installer").AddComponent<BootInstaller>();
        installer->serviceSearcher = services.get();
        installer->moduleSearcher = modules.get();
    }

    void AddService(std::string shortName, std::string fullName) {
        services->itemInfos.push_back(Entry<framework::ServiceInfo>(std::move(shortName), std::move(fullName)));
    }
    void AddModule(std::string shortName, std::string fullName) {
        modules->itemInfos.push_back(Entry<framework::ModuleInfo>(std::move(shortName), std::move(fullName)));
    }
    // Runs the bindings without building the container. Exceptions from an initialiser or a
    // duplicate binding pass straight through to the test.
    void Install() { installer->RunInstallBindings(container); }

    // Members are destroyed in reverse order, so the container goes before the harness that holds
    // the installer's object.
    engine::testing::Harness h;
    di::Container container;
    std::unique_ptr<framework::ServiceSearcher> services = std::make_unique<framework::ServiceSearcher>();
    std::unique_ptr<framework::ModuleSearcher> modules = std::make_unique<framework::ModuleSearcher>();
    BootInstaller* installer = nullptr;
};

TEST_F(BootInstallerTest, EmptyListsInstallNothingAndLogNothing) {
    Install();
    container.Build();
    EXPECT_TRUE(h.Log().Entries().empty());
    EXPECT_TRUE(Calls().empty());
}

// Each entry fails in its own way; every other entry is still installed, services before modules.
TEST_F(BootInstallerTest, BadEntriesAreLoggedAndSkipped) {
    AddService("Ghost", "installertest::Ghost");                        // no such type
    AddService("RecordingModule", "installertest::RecordingModule");    // a module in the service list
    AddService("BareService", "installertest::BareService");            // no initialiser
    AddService("RecordingService", "installertest::RecordingService");  // fine
    AddModule("Renamed", "installertest::OldName");                     // stale full name, short name logged
    AddModule("RecordingService", "installertest::RecordingService");   // a service in the module list
    AddModule("BareModule", "installertest::BareModule");               // no initialiser
    AddModule("RecordingModule", "installertest::RecordingModule");     // fine

    Install();
    container.Build();

    const Logger& log = h.Log();
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "Cannot find type: Ghost"));
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "Cannot find type: RecordingModule"));
    EXPECT_TRUE(HasLine(log, LogLevel::Error,
                        "Cannot initialize service with type installertest::BareService, cant find 'InitializeService' method"));
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "Cannot find type: Renamed"));
    EXPECT_TRUE(HasLine(log, LogLevel::Error, "Cannot find type: RecordingService"));
    EXPECT_TRUE(HasLine(log, LogLevel::Error,
                        "Cannot initialize module with type installertest::BareModule, cant find 'InitializeModule' method"));
    // Three bad services and three bad modules make six. The exact count shows that the two good
    // entries logged no error and that no bad entry was reported twice.
    EXPECT_EQ(log.Errors().size(), 6u) << frameworktest::ErrorText(log);

    // The good service is the last of its list and the good module the last of its own, so this
    // also proves that three failures in front of an entry do not stop it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"service under Installer", "module"}));
    EXPECT_NE(container.TryResolve<RecordingService>(), nullptr);
    EXPECT_NE(container.TryResolve<RecordingModule>(), nullptr);
    // Four entries were listed on each side, but a skipped entry does not count as initialised.
    EXPECT_EQ(installer->InitializedServiceCount(), 1);
    EXPECT_EQ(installer->InitializedModuleCount(), 1);
}

// Unlike an entry that cannot be resolved, an exception from the initialiser itself is not logged
// and skipped. The second module is valid, so the empty journal shows the loop stopped at the
// first.
TEST_F(BootInstallerTest, AnErrorInsideAnInitialiserEndsTheInstallation) {
    AddModule("ThrowingModule", "installertest::ThrowingModule");
    AddModule("RecordingModule", "installertest::RecordingModule");
    EXPECT_THROW(Install(), std::runtime_error);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(BootInstallerTest, AnEntryListedTwiceIsAnErrorNamingTheType) {
    AddModule("RecordingModule", "installertest::RecordingModule");
    AddModule("RecordingModule", "installertest::RecordingModule");
    // A plain try block is used because the message matters as well as the type. If nothing is
    // thrown, FAIL() records the failure and leaves the test.
    try {
        Install();
        FAIL() << "a second binding of the same type must fail";
    } catch (const di::BindingError& e) {
        EXPECT_NE(std::string(e.what()).find("installertest::RecordingModule"), std::string::npos) << e.what();
    }
}

// A second state machine would take the shared state assets over from the first one.
TEST_F(BootInstallerTest, ASecondStateMachineFailsBeforeTouchingTheStates) {
    AddService("StateMachine", "framework::StateMachine");
    AddService("StateMachine", "framework::StateMachine");
    EXPECT_THROW(Install(), di::BindingError);

    // The first binding survives the failed second one. Comparing addresses shows that each
    // transition's target state still belongs to that first machine.
    auto& machine = container.Resolve<framework::StateMachine>();
    auto* holder = Resources::Load<framework::StateTransitionHolder>(framework::StateMachine::StateTransitionHolderPath);
    ASSERT_NE(holder, nullptr);
    for (const auto& transition : holder->Transitions) EXPECT_EQ(transition.TargetState->GetStateMachine(), &machine);
}

// Initialisers need their resources: a missing one names its path and ends the installation.
TEST_F(BootInstallerTest, AMissingResourceIsLoggedAndEndsTheInstallation) {
    AssetDatabase::SetRoot(h.DataFolder());  // an empty assets folder
    struct Case {
        std::string shortName, fullName, path;
    };
    for (const Case& c : {Case{"StateMachine", "framework::StateMachine", "Infrastructure/StateTransitionHolder"},
                          Case{"LoadingScreen", "framework::LevelModule::LoadingScreen", "Infrastructure/LoadingScreen"},
                          Case{"CoroutineRunner", "framework::CoroutineRunner", "Infrastructure/CoroutineRunner"}}) {
        SCOPED_TRACE(c.fullName);
        // The list is replaced, not extended, and the container is new each round, so a failure
        // can come only from the entry under test.
        services->itemInfos = {Entry<framework::ServiceInfo>(c.shortName, c.fullName)};
        di::Container fresh;
        EXPECT_THROW(installer->RunInstallBindings(fresh), framework::MissingResourceError);
        EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "\"" + c.path + "\""));
    }
    // Services are installed first, so a leftover service entry would throw the same exception
    // type and hide whether the module failed.
    services->itemInfos.clear();
    modules->itemInfos = {Entry<framework::ModuleInfo>("LevelController", "framework::LevelController")};
    di::Container fresh;
    EXPECT_THROW(installer->RunInstallBindings(fresh), framework::MissingResourceError);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "\"Infrastructure/LevelController\""));
}

TEST_F(BootInstallerTest, AnInstallerWithoutItsListsFailsClearly) {
    // The service list stays set but empty, which leaves the absent module list as the one cause
    // of the error.
    installer->moduleSearcher = nullptr;
    EXPECT_THROW(Install(), framework::MissingResourceError);
    EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "no module list"));
}

}  // namespace
