/*
 * Builds one library sequence from a list of tween records and grows that list for the editor.
 * CreateAnimationTween reads _tweens afresh on each call, so edits to the records count from the
 * next build.
 */
#include "framework/tween_components/TweenSequence.h"

#include "engine/tween/ValueTweens.h"

namespace framework {

void TweenSequence::Describe(engine::TypeBuilder<TweenSequence>& b) {
    b.Name("framework::TweenSequence");
    DescribeFields(b);
    b.Field("_loopsCount", &TweenSequence::_loopsCount)
        .Field("_loopType", &TweenSequence::_loopType)
        .Field("_tweens", &TweenSequence::_tweens)
        .Command("Play", &TweenSequence::PlayCommand);
}

void TweenSequence::AddNew(bool copyLast) {
    if (copyLast && !_tweens.empty()) {
        // The copy keeps the last record's flags, so a parallel record yields another parallel
        // one.
        _tweens.push_back(_tweens.back().GetCopy());
        return;
    }
    TweenSettings settings = CreateNewSettings();
    settings.isSequenceElement = true;
    _tweens.push_back(std::move(settings));
}

AnimationTween TweenSequence::CreateAnimationTween() {
    if (_tweens.size() < 2) throw std::length_error("Sequence cann't contains less than 2 tweens!");
    engine::tween::Sequence sequence = engine::tween::NewSequence();
    try {
        for (const TweenSettings& settings : _tweens) {
            engine::tween::Tween tween = CreateTween(settings);
            // With records A, B and C where only B is parallel, A and B run together and C
            // follows.
            if (settings.isParallel)
                sequence.Join(tween);
            else
                sequence.Append(tween);
        }
    } catch (...) {
        sequence.Kill();  // with the records already in it
        throw;
    }
    sequence.WithLoops(_loopsCount, _loopType);
    return sequence;
}

}  // namespace framework
