/*
 * Turns calls on a tween or sequence handle into work on the node behind it. A handle holds a link
 * and a key but no node pointer, so each call resolves the key afresh through the manager and does
 * nothing, or returns a zero value, when that fails. Option and callback setters write straight
 * into the node and return the handle for chaining. The play controls go through the manager
 * instead, which refuses them for nodes inside a sequence.
 */
#include "engine/tween/TweenControls.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TimelineNode.h"

namespace engine::tween {

// Gives null for a default-made handle, for one whose manager has gone, and for a key whose node
// was released. The pointer is good for the current call only: a later Flush in the manager may
// destroy the node, so look it up again rather than keep it.
template <class Self>
detail::TimelineNode* TweenControls<Self>::Node() const {
    TweenManager* m = Manager();
    return m ? m->Find(_key) : nullptr;
}

// ---- options ----

template <class Self>
Self& TweenControls<Self>::WithDelay(float seconds) {
    // Negative delays become 0, and so does NaN, because the comparison is false for it.
    if (auto* n = Node()) n->options.delay = seconds > 0.0f ? seconds : 0.0f;
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithEase(Ease ease, float overshoot) {
    if (auto* n = Node()) {
        n->options.ease = ease;
        n->options.overshoot = overshoot;
        if (n->Extras().customEase) n->EditExtras().customEase = nullptr;
    }
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithEase(const EaseCurve& curve) {
    // The curve is captured by value, so the caller's curve may go out of scope while the tween
    // runs.
    if (auto* n = Node()) n->EditExtras().customEase = [curve](float t) { return curve.Evaluate(t); };
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithEase(std::function<float(float)> ease) {
    if (auto* n = Node()) n->EditExtras().customEase = std::move(ease);
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithLoops(int count, LoopType type) {
    if (auto* n = Node()) {
        // Any negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
        n->options.loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        n->options.loopType = type;
    }
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithId(std::string id) {
    if (auto* n = Node()) {
        auto& extras = n->EditExtras();
        extras.stringId = std::move(id);
        extras.hasStringId = true;
    }
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithId(int id) {
    if (auto* n = Node()) {
        auto& extras = n->EditExtras();
        extras.intId = id;
        // The flag marks the id as set, which lets 0 serve as a real id. The string id has its own
        // field and flag, so a tween can carry both.
        extras.hasIntId = true;
    }
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithTarget(Object& target) {
    if (auto* n = Node()) n->SetTarget(target);
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithUnscaledTime(bool unscaled) {
    if (auto* n = Node()) n->options.unscaledTime = unscaled;
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithAutoKill(bool autoKill) {
    if (auto* n = Node()) n->options.autoKill = autoKill;
    return This();
}

template <class Self>
Self& TweenControls<Self>::WithAutoPlay(bool autoPlay) {
    // Sets the flag directly instead of going through the manager's Play and Pause, which run
    // onPlay and onPause. It has no effect once the node has started or sits in a sequence.
    if (auto* n = Node())
        if (!n->Started() && !n->Parent()) n->SetPlaying(autoPlay);
    return This();
}

// ---- callbacks ----

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> fn) {
    if (auto* n = Node()) n->EditCallbacks().onStart = std::move(fn);
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> fn) {
    if (auto* n = Node()) n->EditCallbacks().onUpdate = std::move(fn);
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> fn) {
    if (auto* n = Node()) n->EditCallbacks().onStepComplete = std::move(fn);
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> fn) {
    if (auto* n = Node()) n->EditCallbacks().onComplete = std::move(fn);
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> fn) {
    if (auto* n = Node()) n->EditCallbacks().onKill = std::move(fn);
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnPlay(std::function<void()> fn) {
    if (auto* n = Node()) n->EditCallbacks().onPlay = std::move(fn);
    return This();
}

template <class Self>
Self& TweenControls<Self>::OnPause(std::function<void()> fn) {
    if (auto* n = Node()) n->EditCallbacks().onPause = std::move(fn);
    return This();
}

// ---- control ----

template <class Self>
void TweenControls<Self>::Play() {
    // A non-null node implies a live manager, since Node() went through it, so Manager() needs no
    // second check here or in the controls below.
    if (auto* n = Node()) Manager()->Play(*n);
}

template <class Self>
void TweenControls<Self>::Pause() {
    if (auto* n = Node()) Manager()->Pause(*n);
}

template <class Self>
void TweenControls<Self>::Restart() {
    if (auto* n = Node()) Manager()->Restart(*n);
}

template <class Self>
void TweenControls<Self>::Rewind() {
    if (auto* n = Node()) Manager()->Rewind(*n);
}

template <class Self>
void TweenControls<Self>::Complete() {
    if (auto* n = Node()) Manager()->Complete(*n);
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
    if (auto* n = Node()) Manager()->Kill(*n, complete);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    return Node() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const auto* n = Node();
    // Completion of the node itself is tested first: a finished child reads false even while its
    // sequence plays on.
    if (!n || n->IsComplete()) return false;
    // Inside a sequence: playing while the sequence plays.
    const detail::TimelineNode* root = n;
    while (root->Parent()) root = root->Parent();
    return root->Playing() && !root->IsComplete();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    const auto* n = Node();
    return n && n->IsComplete();
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    const auto* n = Node();
    return n ? static_cast<float>(n->Position()) : 0.0f;
}

template <class Self>
float TweenControls<Self>::Duration() const {
    const auto* n = Node();
    return n ? n->LoopLength() : 0.0f;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    const auto* n = Node();
    return n ? n->CompletedLoops() : 0;
}

// The member bodies live in this source file, so these instantiations are what other sources link
// against. Another handle type needs its own line here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

}  // namespace engine::tween
