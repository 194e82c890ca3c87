// ScannerTrigger.h — notices when each character of the level's list has been looked at through the
// scanner: a character counts once it is inside a 10-degree cone of the view for one physics step, the
// nearest in angle first, one per step. The last one runs the completion.
#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

class ScannerTrigger {
public:
    void Initialize(engine::Transform& scannerTransform, engine::Transform* mainCameraTransform,
                    const std::vector<engine::Ref<engine::Transform>>& charactersToScan,
                    std::function<void()> disableScannerTriggerAction);
    void UpdateTrigger();

    std::size_t RemainingCount() const { return _charactersToScan.size(); }

private:
    float _angleRequirementsByStages = 10.0f;
    engine::Ref<engine::Transform> _scannerTransform;
    engine::Ref<engine::Transform> _mainCameraTransform;
    std::function<void()> _disableScannerTriggerAction;
    std::vector<engine::Ref<engine::Transform>> _charactersToScan;  // not yet scanned
    glm::vec3 _shiftOfPredictedAlienPosition{0.0f, 3.0f, 0.0f};
    glm::vec3 _shiftOfScannerScreenPosition{0.0f, 0.45f, 0.0f};
};

}  // namespace game
