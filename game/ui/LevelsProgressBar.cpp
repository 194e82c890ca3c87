/*
 * Turns the saved count of completed levels into a position within a group of levels and animates
 * the bar up to it. Start finds the segments, sets the pictures and the segments' modes, then
 * hands over to the RunBar coroutine, which sets the starting fill, waits and calls
 * RunFillAnimation. From there the fill tween's updates move the border and pop the segments one
 * after another. The segment count found in Start is the group size, and SegmentTarget links a
 * segment's position to a fill amount.
 */
#include "game/ui/LevelsProgressBar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/handlers/SaveManager.h"

namespace game {

namespace {

// The remainder with the divisor's sign, for picking pictures in turn.
int Wrap(int value, int count) {
    // With a count of 3, a value of 4 gives 1 and -1 gives 2. The count must not be zero; Start
    // checks that there are sprites first.
    return ((value % count) + count) % count;
}

}  // namespace

// With 5 segments and 7 completed levels, reached is 7, so the group is 1 and the current index 2.
// On the result screen reached is 6 and the index 1.
void LevelsProgressBar::Start() {
    const int completed = SaveManager::Instance().GetLevelsCompleted();
    // Never below the group's first level, whatever the count says.
    const int reached = std::max(0, _onResultScreen ? completed - 1 : completed);

    _segments.clear();
    if (auto* container = _segmentsContainer.Get())
        for (ProgressBarSegment* segment :
             container->GetGameObject().GetComponentsInChildren<ProgressBarSegment>())
            _segments.emplace_back(segment);
    const int count = static_cast<int>(_segments.size());
    // Leaves before the divisions by count below; RunBar and RunFillAnimation rely on there being
    // at least one segment too.
    if (count == 0) return;

    const int sprites = static_cast<int>(_locationSprites.size());
    if (sprites > 0 && _locationImages.size() >= 2) {
        const int group = reached / count;
        // The pictures repeat once the groups outnumber them: with 3 sprites, group 2 shows sprite
        // 2 and then sprite 0 for the group after it.
        const int picture = Wrap(group, sprites);
        if (auto* image = _locationImages[0].Get())
            image->SetSprite(_locationSprites[static_cast<std::size_t>(picture)].Get());
        if (auto* image = _locationImages[1].Get())
            image->SetSprite(_locationSprites[static_cast<std::size_t>(Wrap(picture + 1, sprites))].Get());
    }

    const int current = reached % count;
    for (int j = 0; j < count; ++j) {
        ProgressBarMode mode = ProgressBarMode::Inactive;
        if (j < current)
            mode = ProgressBarMode::Completed;
        else if (j == current)
            mode = _onResultScreen ? ProgressBarMode::Completed : ProgressBarMode::Current;
        if (auto* segment = _segments[static_cast<std::size_t>(j)].Get()) segment->SwitchMode(mode);
    }
    StartCoroutine(RunBar(current));
}

// On the result screen the segments before the current one get their finished look without delay,
// before the first yield.
engine::Coroutine LevelsProgressBar::RunBar(int currentIndex) {
    if (_onResultScreen)
        for (int j = 0; j < currentIndex; ++j)
            if (auto* segment = _segments[static_cast<std::size_t>(j)].Get()) segment->RunAnimation(true);
    co_yield nullptr;

    // The result bar starts at the previous segment, so for index 3 it runs from segment 2 to
    // segment 3. For index 0 or 1, and outside the result screen, it starts empty.
    if (auto* bar = _progressBar.Get())
        bar->SetFillAmount(_onResultScreen && currentIndex >= 2 ? SegmentTarget(currentIndex - 1) : 0.0f);
    co_yield engine::WaitForSeconds{_animationDelay};

    if (_onResultScreen)
        RunFillAnimation(currentIndex, _resultAnimationDuration, currentIndex - 1);
    else
        RunFillAnimation(currentIndex, _animationDuration, 0);
}

float LevelsProgressBar::BarWidth() const {
    const engine::Image* bar = _progressBar.Get();
    return bar ? bar->GetRectTransform().Rect().width : 0.0f;
}

// Assumes the segment's local x is measured from the bar's centre: with a width of 400, x = -100
// gives (200 - 100) / 400 = 0.25. A bad index or a bar without width gives 0, which also avoids
// dividing by zero.
float LevelsProgressBar::SegmentTarget(int index) const {
    const float width = BarWidth();
    if (index < 0 || static_cast<std::size_t>(index) >= _segments.size() || width <= 0.0f) return 0.0f;
    const ProgressBarSegment* segment = _segments[static_cast<std::size_t>(index)].Get();
    const float x = segment ? segment->GetTransform().LocalPosition().x : 0.0f;
    return (width / 2 + x) / width;
}

void LevelsProgressBar::RunFillAnimation(int currentIndex, float duration, int firstSegment) {
    engine::Image* bar = _progressBar.Get();
    if (!bar) return;
    const int count = static_cast<int>(_segments.size());
    const float width = BarWidth();
    std::vector<float> targets(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j) targets[static_cast<std::size_t>(j)] = SegmentTarget(j);

    // The next segment to pop, shared by the tween's updates.
    auto next = std::make_shared<int>(std::clamp(firstSegment, 0, count - 1));
    engine::Ref<LevelsProgressBar> self(this);
    engine::Ref<engine::Image> fill(bar);
    // The index is a remainder of count, so the divisor is at least 1. With 5 segments, index 2
    // and 1.6 s, the fill takes 1.6 / 3, about 0.53 s; index 4 takes the full 1.6 s.
    engine::tween::FillAmount(*bar, targets[static_cast<std::size_t>(currentIndex)],
                              duration / static_cast<float>(count - currentIndex))
        .WithEase(engine::tween::Ease::Linear)
        .OnUpdate([self, fill, next, targets, width, currentIndex, count] {
            if (!self || !fill) return;
            const float amount = fill->FillAmount();
            if (auto* border = self->_border.Get()) {
                glm::vec3 position = border->LocalPosition();
                // The inverse of SegmentTarget: an amount of 0.25 on a width of 400 puts the
                // border at x = -100, the fill's edge.
                position.x = amount * width - width / 2;
                border->SetLocalPosition(position);
            }
            const int p = *next;
            // An update pops at most one segment, in index order, once the fill has reached its
            // target.
            if (p >= count || amount < targets[static_cast<std::size_t>(p)]) return;
            if (auto* segment = self->_segments[static_cast<std::size_t>(p)].Get()) {
                if (p == currentIndex)
                    segment->RunCurrentLevelAnimation();
                else
                    segment->RunAnimation(false);
            }
            ++*next;
        })
        .OnComplete([self] {
            if (!self) return;
            if (auto* border = self->_border.Get()) border->GetGameObject().SetActive(false);
        });
}

// Stops the fill, whose target is the bar's image. Without a tween module there is nothing to
// stop.
void LevelsProgressBar::OnDestroy() {
    auto* tweens = GetRuntime().FindModule<engine::tween::TweenManager>();
    if (!tweens) return;
    if (auto* bar = _progressBar.Get()) tweens->KillByTarget(*bar);
    if (auto* border = _border.Get()) tweens->KillByTarget(*border);
}

void LevelsProgressBar::Describe(engine::TypeBuilder<LevelsProgressBar>& b) {
    b.Name("game::LevelsProgressBar")
        .Field("_segmentsContainer", &LevelsProgressBar::_segmentsContainer)
        .Field("_progressBar", &LevelsProgressBar::_progressBar)
        .Field("_border", &LevelsProgressBar::_border)
        .Field("_locationImages", &LevelsProgressBar::_locationImages)
        .Field("_locationSprites", &LevelsProgressBar::_locationSprites)
        .Field("_onResultScreen", &LevelsProgressBar::_onResultScreen)
        .Field("_animationDelay", &LevelsProgressBar::_animationDelay)
        .Field("_animationDuration", &LevelsProgressBar::_animationDuration)
        .Field("_resultAnimationDuration", &LevelsProgressBar::_resultAnimationDuration);
}

}  // namespace game
