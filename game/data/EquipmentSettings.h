// EquipmentSettings.h — how the scanner follows the finger: the reference screen and, per equipment model,
// the reach and tilt.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class EquipmentSettings final : public engine::DataAsset {
public:
    glm::vec2 initialResolution() const { return _initialResolution; }
    float maxHorizontalRange() const { return _maxHorizontalRange; }
    // A (min, max) pair per model.
    const std::vector<glm::vec2>& maxVerticalRange() const { return _maxVerticalRange; }
    float approachValue() const { return _approachValue; }
    // Degrees, per model.
    const std::vector<float>& maxRotationAngle() const { return _maxRotationAngle; }

    static void Describe(engine::TypeBuilder<EquipmentSettings>& b) {
        b.Name("game::EquipmentSettings")
            .Field("_initialResolution", &EquipmentSettings::_initialResolution)
            .Field("_maxHorizontalRange", &EquipmentSettings::_maxHorizontalRange)
            .Field("_maxVerticalRange", &EquipmentSettings::_maxVerticalRange)
            .Field("_approachValue", &EquipmentSettings::_approachValue)
            .Field("_maxRotationAngle", &EquipmentSettings::_maxRotationAngle);
    }

private:
    glm::vec2 _initialResolution{0.0f};
    float _maxHorizontalRange = 0.0f;
    std::vector<glm::vec2> _maxVerticalRange;
    float _approachValue = 0.0f;
    std::vector<float> _maxRotationAngle;
};

}  // namespace game
