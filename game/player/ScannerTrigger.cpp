/*
 * Ticks characters off a private copy of the list as the view direction comes close enough to
 * them. Each UpdateTrigger call removes at most one, and the call that empties the list runs the
 * completion action.
 */
#include "game/player/ScannerTrigger.h"

#include "game/extensions/WorldMath.h"

namespace game {

void ScannerTrigger::Initialize(engine::Transform& scannerTransform, engine::Transform* mainCameraTransform,
                                const std::vector<engine::Ref<engine::Transform>>& charactersToScan,
                                std::function<void()> disableScannerTriggerAction) {
    _scannerTransform = &scannerTransform;
    _mainCameraTransform = mainCameraTransform;
    _charactersToScan = charactersToScan;
    _disableScannerTriggerAction = std::move(disableScannerTriggerAction);
}

void ScannerTrigger::UpdateTrigger() {
    const engine::Transform* camera = _mainCameraTransform.Get();
    const engine::Transform* scanner = _scannerTransform.Get();
    // An empty list stops here, so the completion can't run a second time, nor at all for a list
    // that was empty from the start.
    if (!camera || !scanner || _charactersToScan.empty()) return;

    const glm::vec3 scannerPosition = scanner->Position();
    const glm::vec3 view = DirectionBetween(camera->Position(), scannerPosition + _shiftOfScannerScreenPosition);
    float smallestAngle = 360.0f;
    // One past the end stands for "no live character found".
    std::size_t nearest = _charactersToScan.size();
    for (std::size_t i = 0; i < _charactersToScan.size(); ++i) {
        const engine::Transform* character = _charactersToScan[i].Get();
        if (!character) continue;
        const float angle =
            UnsignedAngle(view, character->Position() + _shiftOfPredictedAlienPosition - scannerPosition);
        if (angle < smallestAngle) {
            smallestAngle = angle;
            nearest = i;
        }
    }
    // With characters at 3 and 6 degrees, this call takes the first and the next call the second;
    // exactly 10 degrees doesn't count.
    if (nearest == _charactersToScan.size() || !(smallestAngle < _angleRequirementsByStages)) return;
    _charactersToScan.erase(_charactersToScan.begin() + static_cast<std::ptrdiff_t>(nearest));
    if (_charactersToScan.empty() && _disableScannerTriggerAction) _disableScannerTriggerAction();
}

}  // namespace game
