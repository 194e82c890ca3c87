/*
 * Turns the arrow's slot reports into a highlighted slot and a current multiplier, and turns the
 * player's choice into a call on the listener. Activate starts the arrow through the subclass's
 * InitArrow, after which SlotChanged keeps _currentBoost up to date. Collecting reads that value
 * when the video completes; declining skips the video.
 */
#include "framework/roulette/BaseRoulette.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/utils/RewardedVideo.h"

namespace framework {

namespace {
constexpr float kHighlightScale = 1.2f;
constexpr const char* kMultiplierPlacement = "OnRoulette";
}  // namespace

void BaseRoulette::Awake() {
    if (Arrow* arrow = _arrow.Get()) arrow->OnValueChanged.Add(this, &BaseRoulette::SlotChanged);
}

void BaseRoulette::OnDestroy() {
    if (Arrow* arrow = _arrow.Get()) arrow->OnValueChanged.Remove(this, &BaseRoulette::SlotChanged);
}

void BaseRoulette::SetActionImplementation(IRouletteListener* rouletteListener) {
    _rouletteListener = rouletteListener;
    // The cast gives null for a plain listener such as DebugRouletteListener, so no lifetime is
    // tracked for it.
    _listenerObject = engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(rouletteListener));
}

IRouletteListener* BaseRoulette::Listener() const {
    if (_listenerObject.WasDestroyed()) return nullptr;
    return _rouletteListener;
}

void BaseRoulette::Activate() { InitArrow(static_cast<int>(slices.size())); }

// The index follows the order in which the arrow first reaches the slots, so slices and slicesTr
// must be listed from the end where the swing starts.
void BaseRoulette::SlotChanged(int index) {
    if (index < 0 || index >= static_cast<int>(slices.size())) {
        engine::Debug::LogError("[BaseRoulette] '" + GetGameObject().Name() + "' has no slot " + std::to_string(index) +
                                " (it has " + std::to_string(slices.size()) + ")");
        return;
    }
    for (const auto& slot : slicesTr)
        if (slot) slot->SetLocalScale(glm::vec3(1.0f));
    // slicesTr may be shorter than slices: such a slot gets no highlight, but its multiplier still
    // counts.
    if (index < static_cast<int>(slicesTr.size()))
        if (engine::Transform* slot = slicesTr[static_cast<std::size_t>(index)].Get())
            slot->SetLocalScale(glm::vec3(kHighlightScale));
    // Stored before the event is raised, so a handler calling CurrentBoost() sees the new value.
    _currentBoost = slices[static_cast<std::size_t>(index)].boost;
    OnValueChanged.Raise(_currentBoost);
}

int BaseRoulette::GetResult() {
    // Killing the swing before the video is requested keeps the arrow from moving on to other
    // slots meanwhile.
    _arrow->Disable();
    // Shared with the callback: an ad manager that completes later must find it still there.
    auto boost = std::make_shared<int>(1);
    const engine::Ref<BaseRoulette> self(this);
    ShowRewardedVideo(
        kMultiplierPlacement,
        [self, boost] {
            if (BaseRoulette* wheel = self.Get()) *boost = wheel->_currentBoost;
        },
        [] {});
    // A completion after this return changes only the shared int, not the result already handed
    // out.
    return *boost;
}

void BaseRoulette::GetResultAction() {
    const int result = GetResult();
    // Looked up after the video request, so a listener destroyed or replaced during it is not
    // called.
    if (IRouletteListener* listener = Listener())
        listener->OnGetResult(result);
    else
        engine::Debug::LogError("[BaseRoulette] '" + GetGameObject().Name() + "' has no listener for its result");
}

void BaseRoulette::DeclineAction() {
    _arrow->DisableForce();
    if (IRouletteListener* listener = Listener())
        listener->OnDecline();
    else
        engine::Debug::LogError("[BaseRoulette] '" + GetGameObject().Name() + "' has no listener for its decline");
}

}  // namespace framework
