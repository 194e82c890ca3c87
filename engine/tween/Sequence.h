// Sequence.h — the handle of a sequence: tweens, nested sequences, intervals and callbacks on one timeline.
//
// Build a sequence in one go, before its first frame: once it has started it no longer takes items.
// A tween or sequence can join one sequence only, and only before it has started; from then on the
// sequence drives it. Sequences run linear unless given an ease; their loops and ease apply to the whole.
// An empty sequence (or one of zero length) completes on its first frame, even when set to loop.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

namespace engine::tween {

class Sequence final : public TweenControls<Sequence> {
public:
    Sequence() = default;

    // At the end of the sequence so far.
    Sequence& Append(const Tween& tween);
    Sequence& Append(const Sequence& sequence);
    // At the start of the item added last, running alongside it.
    Sequence& Join(const Tween& tween);
    Sequence& Join(const Sequence& sequence);
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& Insert(float seconds, const Sequence& sequence);
    // Lengthens the sequence by an empty stretch.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    friend class TweenManager;
    using TweenControls::TweenControls;

    enum class Place { End, WithLast, At };
    Sequence& Add(std::uint64_t childKey, const std::shared_ptr<detail::ManagerLink>& childLink, Place place,
                  float seconds);
};

}  // namespace engine::tween
