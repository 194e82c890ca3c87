// FrameworkDemoSupport.h — the shipped framework demo, started the way a run starts: the shipped service and
// module lists installed, then the FrameworkDemo scene loaded on the test's fresh data folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/SceneManager.h"
#include "framework/currency/Currency.h"
#include "framework/infrastructure/BootInstaller.h"
#include "framework/shop/ShopSaver.h"
#include "framework/state_machine/ScriptableState.h"
#include "framework/state_machine/StateMachine.h"
#include "support/Harness.h"
#include "support/TestUtil.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/events_observer/EventsObserver.h"
#include "toolkit/infrastructure/TorvexToolKit.h"

namespace frameworktest {

// Records the rewarded-video requests the ad manager puts on the bus, by placement.
class RewardedRequests {
public:
    RewardedRequests() {
        _id = toolkit::EventsObserver::Instance().SubscribeToEvent("RewardedRequest", [this](toolkit::EventPayload* p) {
            placements.push_back(p ? p->Get<std::string>("ad_placement") : std::string());
        });
    }
    ~RewardedRequests() { toolkit::EventsObserver::Instance().UnsubscribeFromEvent("RewardedRequest", _id); }
    std::vector<std::string> placements;

private:
    engine::HandlerId _id;
};

class FrameworkDemo : public ::testing::Test {
protected:
    ~FrameworkDemo() override { framework::ShopSaver::ResetState(); }

    // `beforeLoad` runs once the container is built, before the scene loads.
    void Start(const std::function<void()>& beforeLoad = {}) {
        engine::Screen::Set(540, 960);
        framework::BootInstaller::InstallProjectContext(engine::di::ProjectContext::Of(h.GetRuntime()));
        if (beforeLoad) beforeLoad();
        auto load = engine::SceneManager::Current().LoadSceneAsync("FrameworkDemo");
        ASSERT_NE(load, nullptr);
        ASSERT_TRUE(h.RunUntil([&] { return load->IsDone(); }, 2.0f));
        ASSERT_TRUE(h.RunUntil([] { return Toolkit().adManager() && Toolkit().adManager()->IsReady(); }, 2.0f))
            << "the toolkit hands out its implementations";
        h.RunFor(0.6f);  // the menu has faded in
    }
    static toolkit::TorvexToolKit& Toolkit() { return toolkit::TorvexToolKit::Instance(); }
    framework::StateMachine& Machine() {
        return engine::di::ProjectContext::Of(h.GetRuntime()).GetContainer().Resolve<framework::StateMachine>();
    }
    std::string State() {
        auto* state = Machine().currentState();
        return state ? state->Name() : std::string();
    }
    void EnterState(const char* name) {
        auto& state = Machine().GetState(name);
        if (auto* plain = dynamic_cast<framework::ScriptableState*>(&state)) plain->Enter();
    }
    // The first object of that name in the open scenes, switched off or not; `under` narrows the search.
    engine::GameObject& Find(const std::string& name, engine::GameObject* under = nullptr) {
        std::function<engine::GameObject*(engine::GameObject&)> visit = [&](engine::GameObject& o) -> engine::GameObject* {
            if (o.Name() == name) return &o;
            for (const auto& child : o.Children())
                if (engine::GameObject* found = visit(*child)) return found;
            return nullptr;
        };
        if (under)
            if (engine::GameObject* found = visit(*under)) return *found;
        if (!under)
            for (const auto& scene : h.GetRuntime().Scenes())
                for (const auto& root : scene->RootObjects())
                    if (engine::GameObject* found = visit(*root)) return *found;
        throw std::runtime_error("no object " + name);
    }
    // A tap on a UI object, with the frames its press and release take.
    void Tap(const std::string& name) {
        engine::InputSimulator::TapUi(Find(name));
        h.Step(3);
    }
    void TapAt(glm::vec2 point) {
        engine::InputSimulator::Tap(point);
        h.Step(3);
    }

    static framework::Currency& Coins() {
        return *engine::AssetDatabase::Current().Load<framework::Currency>("resources/Framework/Currency");
    }
    // A point of the menu outside its UI.
    static constexpr glm::vec2 FreeSpace{270.0f, 600.0f};
    void Play() {
        TapAt(FreeSpace);
        h.RunFor(0.6f);
        ASSERT_EQ(State(), "GameState");
    }
    void OpenShop() {
        Tap("ShopButton");
        h.RunFor(0.9f);
        ASSERT_EQ(State(), "StoreState");
    }
    // Wraps a level move so the test sees it asked for; it still makes its request.
    static void Count(std::function<void()>& move, int& calls) {
        move = [original = move, &calls] {
            ++calls;
            original();
        };
    }

    engine::testing::Harness h;
};

}  // namespace frameworktest
