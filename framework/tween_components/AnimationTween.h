// AnimationTween.h — the tween a tween component runs: one tween or a sequence, with the controls both
// offer. An empty one ignores every call.
#pragma once

#include <functional>
#include <utility>
#include <variant>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace framework {

// Wraps the two handle types in one variant, so that a component can control either without
// knowing which it has. Queries go through Visit, which supplies a fallback value, and commands go
// through Each.
class AnimationTween {
public:
    AnimationTween() = default;
    // Left implicit, like the next one, so a function returning AnimationTween can simply return a
    // tween or a sequence.
    AnimationTween(engine::tween::Tween tween) : _handle(std::move(tween)) {}
    AnimationTween(engine::tween::Sequence sequence) : _handle(std::move(sequence)) {}

    // Not yet made, killed, or ended with its target.
    bool IsActive() const {
        return Visit([](const auto& t) { return t.IsActive(); }, false);
    }
    bool IsPlaying() const {
        return Visit([](const auto& t) { return t.IsPlaying(); }, false);
    }
    bool IsComplete() const {
        return Visit([](const auto& t) { return t.IsComplete(); }, false);
    }
    float Elapsed() const {
        return Visit([](const auto& t) { return t.Elapsed(); }, 0.0f);
    }

    void Play() { Each([](auto& t) { t.Play(); }); }
    void Pause() { Each([](auto& t) { t.Pause(); }); }
    void Restart() { Each([](auto& t) { t.Restart(); }); }
    void Rewind() { Each([](auto& t) { t.Rewind(); }); }
    void Complete() { Each([](auto& t) { t.Complete(); }); }
    void Kill(bool complete = false) { Each([complete](auto& t) { t.Kill(complete); }); }

    // The callback is dropped when nothing is held, so register it after the tween has been
    // assigned. Moving fn inside the lambda is fine because Each calls it at most once.
    void OnStart(std::function<void()> fn) { Each([&](auto& t) { t.OnStart(std::move(fn)); }); }
    void OnComplete(std::function<void()> fn) { Each([&](auto& t) { t.OnComplete(std::move(fn)); }); }
    void OnKill(std::function<void()> fn) { Each([&](auto& t) { t.OnKill(std::move(fn)); }); }
    void OnPause(std::function<void()> fn) { Each([&](auto& t) { t.OnPause(std::move(fn)); }); }
    void OnPlay(std::function<void()> fn) { Each([&](auto& t) { t.OnPlay(std::move(fn)); }); }

    // Adds it at the end of `sequence` (nothing for an empty one).
    void AppendTo(engine::tween::Sequence& sequence) const {
        std::visit(
            [&](const auto& h) {
                // Discards the append at compile time for the empty state, which is no tween that
                // a sequence could take.
                if constexpr (!std::is_same_v<std::decay_t<decltype(h)>, std::monostate>) sequence.Append(h);
            },
            _handle);
    }

    // Null when the other kind or nothing is held. The pointer leads into this object, so don't
    // keep it past a reassignment.
    const engine::tween::Tween* AsTween() const { return std::get_if<engine::tween::Tween>(&_handle); }
    const engine::tween::Sequence* AsSequence() const { return std::get_if<engine::tween::Sequence>(&_handle); }

private:
    // The type of `none` fixes the return type, so both branches agree: false for the state
    // queries, 0.0f for Elapsed.
    template <class F, class R>
    R Visit(F&& f, R none) const {
        return std::visit(
            [&](const auto& h) -> R {
                if constexpr (std::is_same_v<std::decay_t<decltype(h)>, std::monostate>)
                    return none;
                else
                    return f(h);
            },
            _handle);
    }
    template <class F>
    void Each(F&& f) {
        std::visit(
            [&](auto& h) {
                if constexpr (!std::is_same_v<std::decay_t<decltype(h)>, std::monostate>) f(h);
            },
            _handle);
    }

    // The empty state comes first, which makes it the default.
    std::variant<std::monostate, engine::tween::Tween, engine::tween::Sequence> _handle;
};

}  // namespace framework
