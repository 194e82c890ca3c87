/*
 * Runs the toolkit from a small test scene. Start initialises the toolkit, begins the tap
 * coroutine and requests one scene load per run. The coroutine then sends level events and updates
 * the label as the pointer is released, while showRW works separately from a button. Analytics and
 * ads are fetched from the facade at each use and skipped when null.
 */
#include "toolkit/samples/ExampleObserverTest.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/analytics/AnalyticsManager.h"
#include "toolkit/infrastructure/ToolkitRuntime.h"
#include "toolkit/infrastructure/TorvexToolKit.h"

namespace toolkit {

namespace {
// Whether the first scene was loaded again in this run.
struct SampleRun {
    // Kept in the toolkit runtime rather than in the component, whose own fields start afresh when
    // the scene is loaded again.
    bool loaded = false;
};

engine::WaitUntil Released() {
    return engine::WaitUntil{[] { return engine::Input::GetMouseButtonUp(0); }};
}
}  // namespace

void ExampleObserverTest::Start() {
    TorvexToolKit::Instance().Initilize();
    SetText(_cooldownText, "");
    StartCoroutine(TapSequence());
    bool& loaded = ToolkitRuntime::Current().Get<SampleRun>().loaded;
    if (!loaded) {
        // Set before the load is requested, so that Start in the reloaded scene does not load it
        // once more.
        loaded = true;
        auto& scenes = engine::SceneManager::Current();
        if (!scenes.BuildScenes().empty()) scenes.LoadSceneAsync(scenes.BuildScenes().front(), engine::LoadSceneMode::Single);
    }
}

void ExampleObserverTest::SetText(engine::Ref<engine::Text>& text, std::string value) {
    if (auto* t = text.Get()) t->SetText(std::move(value));
}

engine::Coroutine ExampleObserverTest::TapSequence() {
    _level = 1;
    while (true) {
        co_yield Released();
        if (auto* analytics = TorvexToolKit::Instance().analyticsManager())
            analytics->SendLevelStart(_level, _level / 3, _level, "Regular");
        SetText(_levelText, "Level = " + std::to_string(_level));
        // Input is not polled during this pause, so a release within these 0.1 s is not taken as
        // the next tap.
        co_yield engine::WaitForSeconds{0.1f};
        co_yield Released();
        if (auto* analytics = TorvexToolKit::Instance().analyticsManager()) analytics->SendLevelCompleted();
        SetText(_levelText, "Level completed = " + std::to_string(_level));
        co_yield engine::WaitForSeconds{0.1f};
        co_yield Released();
        // The label still shows the completed level until the next release starts the new one.
        ++_level;
    }
}

void ExampleObserverTest::showRW() {
    AdManager* ads = TorvexToolKit::Instance().adManager();
    if (!ads) return;  // the toolkit has not built its ads yet
    // The callbacks capture this reference instead of the component, and each checks that the
    // button still exists.
    engine::Ref<engine::Button> button = _rw;
    ads->ShowRewardedAd(
        "TEST",
        [button] {
            if (auto* b = button.Get()) b->SetInteractable(false);
        },
        [button] {
            if (auto* b = button.Get())
                if (auto* image = b->TargetGraphic() ? b->TargetGraphic() : b->GetComponent<engine::Graphic>())
                    image->SetColor({0.0f, 1.0f, 1.0f, 1.0f});
        });
}

}  // namespace toolkit
