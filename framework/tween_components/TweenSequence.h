// TweenSequence.h — a tween component that plays records one after another, or side by side where a record
// is parallel (it joins the one before it). A sequence needs at least two records.
#pragma once

#include <vector>

#include "framework/tween_components/TweenAnimationBase.h"

namespace framework {

class TweenSequence final : public TweenAnimationBase {
public:
    std::vector<TweenSettings>& Tweens() { return _tweens; }
    // Editor: appends a copy of the last record, or a new sequence element.
    void AddNew(bool copyLast);

    static void Describe(engine::TypeBuilder<TweenSequence>& b);

protected:
    // Throws std::length_error "Sequence cann't contains less than 2 tweens!" for fewer than two records.
    AnimationTween CreateAnimationTween() override;

private:
    void PlayCommand() { Play(); }

    int _loopsCount = 1;
    engine::tween::LoopType _loopType = engine::tween::LoopType::Restart;
    std::vector<TweenSettings> _tweens;
};

}  // namespace framework
