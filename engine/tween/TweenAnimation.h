// TweenAnimation.h — authored tweens on an object, played and rewound by id.
//
// Each entry describes one tween (what it changes, the end value, timing, ease, loops). Entries marked
// autoplay start on the component's first frame; the others wait for Play(id). The tweens are kept after
// they complete, so Play(id) runs a completed one again and Rewind(id) puts it back at its start. When a
// tween completes, OnComplete is raised with its id and the authored `_onComplete` actions run. The tweens
// die with the component; they keep running while the object is switched off.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ActionList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOptions.h"

namespace engine::tween {

enum class AnimationKind {
    Move,              // world position to endValue
    LocalMove,         // local position to endValue
    Scale,             // local scale to endValue
    Rotate,            // world rotation to the Euler angles endValue, in rotateMode
    LocalRotate,       // local rotation likewise
    PunchScale,        // scale shake by endValue, `jumps` swings
    PunchPosition,     // local position shake by endValue, `jumps` swings
    Jump,              // world jump to endValue, height endFloat, `jumps` arcs
    LocalJump,         // local jump likewise
    Fade,              // alpha to endFloat: the canvas group, else the graphic, else the sprite
    Color,             // colour to endColor: the graphic, else the sprite
    AnchoredPosition,  // UI rectangle's anchored position to endValue.xy
    SizeDelta,         // UI rectangle's size to endValue.xy
};

struct TweenAnimationEntry {
    std::string id;
    AnimationKind kind = AnimationKind::Scale;
    Ref<GameObject> target;  // null: the component's own object
    glm::vec3 endValue{0.0f};
    float endFloat = 0.0f;
    glm::vec4 endColor{1.0f};
    int jumps = 1;
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::vector<glm::vec2> curve;  // keyframes (time, value); when given, used instead of `ease`
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool from = false;
    RotateMode rotateMode = RotateMode::Shortest;
    bool unscaledTime = false;
    bool autoplay = true;

    static void Describe(TypeBuilder<TweenAnimationEntry>& b);
};

class TweenAnimation : public Behaviour {
public:
    // Raised with the id of each tween that completes.
    Event<const std::string&> OnComplete;

    // Every entry with this id: starts it (made now if it never ran or was killed), resumes it, or runs
    // a completed one again. An unknown id is logged.
    void Play(const std::string& id);
    void Pause(const std::string& id);
    void Restart(const std::string& id);
    // Back to the start values, paused; an entry that never ran is left alone.
    void Rewind(const std::string& id);
    void Kill(const std::string& id, bool complete = false);
    void PlayAll();
    void RewindAll();
    bool IsPlaying(const std::string& id) const;
    // The live tween of the first entry with this id (an inactive handle when there is none).
    Tween Find(const std::string& id) const;

    void AddEntry(TweenAnimationEntry entry);
    const std::vector<TweenAnimationEntry>& Entries() const { return _tweens; }

    static void Describe(TypeBuilder<TweenAnimation>& b);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Tween Build(std::size_t index, bool play);
    Tween MakeTween(const TweenAnimationEntry& entry, GameObject& target);
    template <class F>
    bool ForEach(const std::string& id, F&& f);

    std::vector<TweenAnimationEntry> _tweens;
    ActionList _onComplete;
    std::vector<Tween> _live;  // parallel to _tweens
    bool _started = false;
};

}  // namespace engine::tween
