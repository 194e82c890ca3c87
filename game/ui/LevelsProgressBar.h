// LevelsProgressBar.h — where the player stands in the current group of levels (one segment per level of a
// group): the segments' looks, the current and the next group's location pictures, and a fill that runs to
// the current level, popping each segment it passes. Runs once, from its first frame. On the result screen
// the won level already counts, so the bar shows the level before it as the one reached.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/ProgressBarSegment.h"

namespace game {

class LevelsProgressBar final : public engine::Behaviour {
public:
    using ProgressBarMode = ProgressBarSegment::ProgressBarMode;

    // The fill amount at which the fill reaches segment `index`.
    float SegmentTarget(int index) const;
    const std::vector<engine::Ref<ProgressBarSegment>>& Segments() const { return _segments; }

    static void Describe(engine::TypeBuilder<LevelsProgressBar>& b);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine RunBar(int currentIndex);
    void RunFillAnimation(int currentIndex, float duration, int firstSegment);
    float BarWidth() const;

    engine::Ref<engine::Transform> _segmentsContainer;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Transform> _border;
    std::vector<engine::Ref<engine::Image>> _locationImages;
    std::vector<engine::Ref<engine::Sprite>> _locationSprites;
    bool _onResultScreen = false;
    float _animationDelay = 1.0f;
    float _animationDuration = 1.6f;
    float _resultAnimationDuration = 1.3f;
    std::vector<engine::Ref<ProgressBarSegment>> _segments;
};

}  // namespace game
