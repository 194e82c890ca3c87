#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

void TweenAnimationEntry::Describe(TypeBuilder<TweenAnimationEntry>& b) {
    b.Name("engine::TweenAnimationEntry")
        .Field("id", &TweenAnimationEntry::id)
        .Field("kind", &TweenAnimationEntry::kind)
        .Field("target", &TweenAnimationEntry::target)
        .Field("endValue", &TweenAnimationEntry::endValue)
        .Field("endFloat", &TweenAnimationEntry::endFloat)
        .Field("endColor", &TweenAnimationEntry::endColor)
        .Field("jumps", &TweenAnimationEntry::jumps)
        .Field("duration", &TweenAnimationEntry::duration)
        .Field("delay", &TweenAnimationEntry::delay)
        .Field("ease", &TweenAnimationEntry::ease)
        .Field("overshoot", &TweenAnimationEntry::overshoot)
        .Field("curve", &TweenAnimationEntry::curve)
        .Field("loops", &TweenAnimationEntry::loops)
        .Field("loopType", &TweenAnimationEntry::loopType)
        .Field("relative", &TweenAnimationEntry::relative)
        .Field("from", &TweenAnimationEntry::from)
        .Field("rotateMode", &TweenAnimationEntry::rotateMode)
        .Field("unscaledTime", &TweenAnimationEntry::unscaledTime)
        .Field("autoplay", &TweenAnimationEntry::autoplay);
}

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& b) {
    b.Name("engine::TweenAnimation")
        .Field("_tweens", &TweenAnimation::_tweens)
        .Field("_onComplete", &TweenAnimation::_onComplete)
        .Command("Play", &TweenAnimation::Play)
        .Command("Pause", &TweenAnimation::Pause)
        .Command("Restart", &TweenAnimation::Restart)
        .Command("Rewind", &TweenAnimation::Rewind)
        .Command("PlayAll", &TweenAnimation::PlayAll)
        .Command("RewindAll", &TweenAnimation::RewindAll);
}

void TweenAnimation::AddEntry(TweenAnimationEntry entry) {
    _tweens.push_back(std::move(entry));
    _live.resize(_tweens.size());
    if (_started && _tweens.back().autoplay) Build(_tweens.size() - 1, true);
}

void TweenAnimation::Start() {
    _started = true;
    _live.resize(_tweens.size());
    for (std::size_t i = 0; i < _tweens.size(); ++i)
        if (_tweens[i].autoplay && !_live[i].IsActive()) Build(i, true);
}

void TweenAnimation::OnDestroy() {
    // The callbacks point at this component.
    for (auto& t : _live) t.Kill();
    _live.clear();
}

template <class F>
bool TweenAnimation::ForEach(const std::string& id, F&& f) {
    _live.resize(_tweens.size());
    bool found = false;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        if (_tweens[i].id != id) continue;
        found = true;
        f(i);
    }
    return found;
}

void TweenAnimation::Play(const std::string& id) {
    const bool found = ForEach(id, [this](std::size_t i) {
        Tween& t = _live[i];
        if (!t.IsActive())
            Build(i, true);
        else if (t.IsComplete())
            t.Restart();
        else
            t.Play();
    });
    if (!found) Debug::LogWarning("TweenAnimation on '" + GetGameObject().Name() + "': no tween with the id '" + id + "'");
}

void TweenAnimation::Pause(const std::string& id) {
    ForEach(id, [this](std::size_t i) { _live[i].Pause(); });
}

void TweenAnimation::Restart(const std::string& id) {
    ForEach(id, [this](std::size_t i) {
        if (_live[i].IsActive())
            _live[i].Restart();
        else
            Build(i, true);
    });
}

void TweenAnimation::Rewind(const std::string& id) {
    ForEach(id, [this](std::size_t i) { _live[i].Rewind(); });
}

void TweenAnimation::Kill(const std::string& id, bool complete) {
    ForEach(id, [this, complete](std::size_t i) { _live[i].Kill(complete); });
}

void TweenAnimation::PlayAll() {
    for (std::size_t i = 0; i < _tweens.size(); ++i) Play(_tweens[i].id);
}

void TweenAnimation::RewindAll() {
    for (auto& t : _live) t.Rewind();
}

bool TweenAnimation::IsPlaying(const std::string& id) const {
    for (std::size_t i = 0; i < _tweens.size() && i < _live.size(); ++i)
        if (_tweens[i].id == id && _live[i].IsPlaying()) return true;
    return false;
}

Tween TweenAnimation::Find(const std::string& id) const {
    for (std::size_t i = 0; i < _tweens.size() && i < _live.size(); ++i)
        if (_tweens[i].id == id) return _live[i];
    return {};
}

Tween TweenAnimation::MakeTween(const TweenAnimationEntry& e, GameObject& target) {
    Transform& tr = target.GetTransform();
    const float d = e.duration;
    switch (e.kind) {
        case AnimationKind::Move: return Position(tr, e.endValue, d);
        case AnimationKind::LocalMove: return LocalPosition(tr, e.endValue, d);
        case AnimationKind::Scale: return Scale(tr, e.endValue, d);
        case AnimationKind::Rotate: return Rotation(tr, e.endValue, d, e.rotateMode);
        case AnimationKind::LocalRotate: return LocalRotation(tr, e.endValue, d, e.rotateMode);
        case AnimationKind::PunchScale: return ScalePunch(tr, e.endValue, d, e.jumps);
        case AnimationKind::PunchPosition: return LocalPositionPunch(tr, e.endValue, d, e.jumps);
        case AnimationKind::Jump: return Jump(tr, e.endValue, e.endFloat, e.jumps, d);
        case AnimationKind::LocalJump: return LocalJump(tr, e.endValue, e.endFloat, e.jumps, d);
        case AnimationKind::Fade:
            if (auto* group = target.GetComponent<CanvasGroup>()) return Alpha(*group, e.endFloat, d);
            if (auto* graphic = target.GetComponent<Graphic>()) return Alpha(*graphic, e.endFloat, d);
            if (auto* sprite = target.GetComponent<SpriteRenderer>()) return Alpha(*sprite, e.endFloat, d);
            break;
        case AnimationKind::Color:
            if (auto* graphic = target.GetComponent<Graphic>()) return Color(*graphic, e.endColor, d);
            if (auto* sprite = target.GetComponent<SpriteRenderer>()) return Color(*sprite, e.endColor, d);
            break;
        case AnimationKind::AnchoredPosition:
            if (auto* rect = dynamic_cast<RectTransform*>(&tr)) return AnchoredPosition(*rect, glm::vec2(e.endValue), d);
            break;
        case AnimationKind::SizeDelta:
            if (auto* rect = dynamic_cast<RectTransform*>(&tr)) return SizeDelta(*rect, glm::vec2(e.endValue), d);
            break;
    }
    Debug::LogWarning("TweenAnimation '" + e.id + "': '" + target.Name() + "' has nothing this kind of tween changes");
    return {};
}

Tween TweenAnimation::Build(std::size_t index, bool play) {
    const TweenAnimationEntry& e = _tweens[index];
    GameObject* target = e.target ? e.target.Get() : &GetGameObject();
    if (!target) {
        Debug::LogWarning("TweenAnimation '" + e.id + "': its target was destroyed");
        return {};
    }
    Tween t = MakeTween(e, *target);
    if (!t.IsActive()) return t;
    t.WithDelay(e.delay)
        .WithLoops(e.loops, e.loopType)
        .WithUnscaledTime(e.unscaledTime)
        .WithAutoKill(false)
        .WithAutoPlay(play)
        .Relative(e.relative)
        .From(e.from);
    // Punches keep their own linear shape unless the entry asks for something else.
    const bool punch = e.kind == AnimationKind::PunchScale || e.kind == AnimationKind::PunchPosition;
    if (!e.curve.empty())
        t.WithEase(EaseCurve(e.curve));
    else if (!punch || e.ease != kDefaultEase)
        t.WithEase(e.ease, e.overshoot);
    std::string id = e.id;
    t.OnComplete([this, id] {
        OnComplete.Raise(id);
        _onComplete.Invoke();
    });
    _live[index] = t;
    return t;
}

}  // namespace engine::tween
