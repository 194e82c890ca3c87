// TweenManager.h — runs every tween and sequence of one runtime, on the Tweens phase of each frame.
//
// Tweens advance by the scaled frame delta (or the real one, for tweens set to unscaled time), after
// LateUpdate. A tween made during a frame takes its first step in that frame's Tweens phase (or the next
// frame's, when made from a tween callback). Tweens are told apart from the game's objects: they run on
// objects that are switched off, and a tween whose target is destroyed ends silently. Callbacks run on
// the main thread; one that throws is logged and the tween goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TimelineNode.h"
#include "engine/tween/detail/TrackNode.h"

namespace engine::tween {

class TweenManager final : public RuntimeModule {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Of(Runtime& runtime) { return runtime.GetModule<TweenManager>(); }
    static TweenManager& Current() { return Of(Runtime::Current()); }

    // A tween of `duration` seconds a loop that drives a track of type T made from `args`. The shortcut
    // functions (TransformTweens.h, ValueTweens.h...) are built on it.
    template <class T, class... Args>
    Tween Create(float duration, Args&&... args) {
        return AdoptTween(std::make_unique<detail::TrackNodeOf<T>>(duration, std::forward<Args>(args)...));
    }
    // A tween of `seconds` that does nothing but run `action` when it completes.
    Tween CreateCall(float seconds, std::function<void()> action);
    Sequence CreateSequence();

    // The ease new tweens get; OutQuad unless changed.
    Ease DefaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    // By id, over the tweens and sequences not inside a sequence; each returns how many it reached.
    int PlayById(std::string_view id);
    int PlayById(int id);
    int PauseById(std::string_view id);
    int PauseById(int id);
    int RestartById(std::string_view id);
    int RestartById(int id);
    int RewindById(std::string_view id);
    int RewindById(int id);
    int KillById(std::string_view id, bool complete = false);
    int KillById(int id, bool complete = false);
    // The tweens and sequences made with that object as target (a transform tween's target is its
    // transform; items inside a sequence go with their sequence).
    int KillByTarget(const Object& target, bool complete = false);
    int KillAll(bool complete = false);

    // Live tweens and sequences, not counting those inside sequences.
    int ActiveCount() const;

private:
    template <class Self>
    friend class TweenControls;
    friend class Sequence;

    struct Slot {
        std::unique_ptr<detail::TimelineNode> node;
        std::uint32_t generation = 1;
    };
    // Nodes killed while something may still run on them wait in the graveyard until the outermost call
    // returns.
    class DepthGuard {
    public:
        explicit DepthGuard(TweenManager& m) : _m(m) { ++_m._depth; }
        ~DepthGuard() {
            if (--_m._depth == 0) _m.Flush();
        }
        DepthGuard(const DepthGuard&) = delete;
        DepthGuard& operator=(const DepthGuard&) = delete;

    private:
        TweenManager& _m;
    };

    void Update();
    std::uint64_t Adopt(std::unique_ptr<detail::TimelineNode> node);
    Tween AdoptTween(std::unique_ptr<detail::TrackNode> node);
    detail::TimelineNode* Find(std::uint64_t key) const;
    void Release(detail::TimelineNode& node);
    void Flush();
    void KillNode(detail::TimelineNode& node, bool fireKill);
    void Settle(detail::TimelineNode& node);
    bool Controllable(const detail::TimelineNode& node, const char* what) const;
    template <class Match, class Op>
    int ForEachRoot(Match match, Op op);

    // The operations behind the handles.
    void Play(detail::TimelineNode& node);
    void Pause(detail::TimelineNode& node);
    void Restart(detail::TimelineNode& node);
    void Rewind(detail::TimelineNode& node);
    void Complete(detail::TimelineNode& node);
    void Kill(detail::TimelineNode& node, bool complete);
    void Attach(detail::TimelineNode& sequence, detail::TimelineNode& child);

    Runtime& _runtime;
    int _hook = 0;
    std::shared_ptr<detail::ManagerLink> _link;
    Ease _defaultEase = kDefaultEase;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<detail::TimelineNode*> _roots;  // not inside a sequence; may hold killed ones until Flush
    std::vector<std::unique_ptr<detail::TimelineNode>> _graveyard;
    int _depth = 0;
    bool _rootsDirty = false;
};

}  // namespace engine::tween
