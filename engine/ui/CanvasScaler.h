// CanvasScaler.h — how big a canvas unit is on the screen, on the root canvas's object.
//
// ConstantPixelSize uses the scale factor as given. ScaleWithScreenSize compares the screen with the
// reference resolution: MatchWidthOrHeight blends the width and height ratios in log space (0 width, 1
// height), Expand takes the smaller ratio (the whole reference area stays visible), Shrink the larger.
#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ChangeStamp.h"

namespace engine {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler final : public Behaviour {
public:
    CanvasScaleMode ScaleMode() const { return _uiScaleMode; }
    void SetScaleMode(CanvasScaleMode mode) {
        _uiScaleMode = mode;
        _settingsStamp = NewChangeStamp();
    }
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor) {
        _scaleFactor = factor;
        _settingsStamp = NewChangeStamp();
    }
    glm::vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) {
        _referenceResolution = resolution;
        _settingsStamp = NewChangeStamp();
    }
    ScreenMatchMode MatchMode() const { return _screenMatchMode; }
    void SetMatchMode(ScreenMatchMode mode) {
        _screenMatchMode = mode;
        _settingsStamp = NewChangeStamp();
    }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) {
        _matchWidthOrHeight = match;
        _settingsStamp = NewChangeStamp();
    }

    // Changes whenever a setting above is set (to any value).
    std::uint64_t SettingsStamp() const { return _settingsStamp; }

    // The scale for a screen (or camera rect) of this many pixels; never zero or negative.
    float ComputeScaleFactor(glm::vec2 screenSize) const;

    static void Describe(TypeBuilder<CanvasScaler>& b) {
        b.Name("engine::CanvasScaler")
            .Field("_uiScaleMode", &CanvasScaler::_uiScaleMode)
            .Field("_scaleFactor", &CanvasScaler::_scaleFactor)
            .Field("_referenceResolution", &CanvasScaler::_referenceResolution)
            .Field("_screenMatchMode", &CanvasScaler::_screenMatchMode)
            .Field("_matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
    }

private:
    CanvasScaleMode _uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    float _scaleFactor = 1.0f;
    glm::vec2 _referenceResolution{800.0f, 600.0f};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _matchWidthOrHeight = 0.0f;
    std::uint64_t _settingsStamp = NewChangeStamp();
};

}  // namespace engine
