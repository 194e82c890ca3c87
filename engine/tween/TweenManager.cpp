/*
 * Owns every tween and sequence node, advances the top-level ones once a frame and carries out the
 * control calls made by handles or by id. _slots owns the live nodes and handles reach them by
 * key, while _roots holds plain pointers in update order. A killed node is marked, moved to
 * _graveyard and later dropped from _roots, and it is destroyed only when the outermost DepthGuard
 * ends. That lets callbacks kill, create or restart tweens, even the one being run, while callers
 * up the stack still hold references.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/detail/SequenceNode.h"

namespace engine::tween {

namespace {
// Runs a callback into game code from a control call; an exception is logged.
void Call(const std::function<void()>& fn) {
    // Calling an empty std::function throws, so a callback that was not set is skipped here.
    if (!fn) return;
    auto call = fn;  // the callback may replace itself
    try {
        call();
    } catch (...) {
        Debug::LogCurrentException("tween callback");
    }
}
}  // namespace

TweenManager::TweenManager(Runtime& runtime)
    : _runtime(runtime), _link(std::make_shared<detail::ManagerLink>()) {
    _link->manager = this;
    _hook = _runtime.AddPhaseHook(FramePhase::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager() {
    // Silently: at shutdown the targets of the callbacks may be gone.
    _link->manager = nullptr;
    // With the link already cleared, handles held in callback captures find no manager when the
    // nodes below are destroyed, so their calls do nothing.
    _runtime.RemovePhaseHook(_hook);
    _roots.clear();
    _graveyard.clear();
    _slots.clear();
}

// ---- storage ----

std::uint64_t TweenManager::Adopt(std::unique_ptr<detail::TimelineNode> node) {
    std::uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& slot = _slots[index];
    // Generation in the high half, slot index in the low half: slot 5 in generation 1 gives
    // 0x100000005. After that node is released the slot's next key is 0x200000005, so old handles
    // do not reach the new node.
    const std::uint64_t key = (static_cast<std::uint64_t>(slot.generation) << 32) | index;
    node->SetKey(key);
    _roots.push_back(node.get());
    slot.node = std::move(node);
    return key;
}

detail::TimelineNode* TweenManager::Find(std::uint64_t key) const {
    const auto index = static_cast<std::uint32_t>(key & 0xffffffffu);
    const auto generation = static_cast<std::uint32_t>(key >> 32);
    if (index >= _slots.size()) return nullptr;
    const Slot& slot = _slots[index];
    // Generations start at 1 and skip 0, so the key 0 of a default-made handle matches no slot.
    if (slot.generation != generation || !slot.node) return nullptr;
    return slot.node.get();
}

void TweenManager::Release(detail::TimelineNode& node) {
    const auto index = static_cast<std::uint32_t>(node.Key() & 0xffffffffu);
    Slot& slot = _slots[index];
    if (slot.node.get() != &node) return;
    // Ownership moves but the node's address does not, so references held by callers stay valid
    // until Flush.
    _graveyard.push_back(std::move(slot.node));
    if (++slot.generation == 0) slot.generation = 1;
    _freeSlots.push_back(index);
    _rootsDirty = true;
}

void TweenManager::Flush() {
    // Roots are pruned before anything is destroyed, because the test reads each node.
    if (_rootsDirty) {
        std::erase_if(_roots, [](const detail::TimelineNode* n) { return n->Killed() || n->Parent(); });
        _rootsDirty = false;
    }
    // Destroying a node destroys its callbacks, whose captures may call back into the manager.
    auto dead = std::move(_graveyard);
    _graveyard.clear();
    // Emptying a local list leaves _graveyard free to take nodes that such a capture kills on its
    // way out.
    dead.clear();
}

Tween TweenManager::AdoptTween(std::unique_ptr<detail::TrackNode> node) {
    node->options.ease = _defaultEase;
    return Tween(_link, Adopt(std::move(node)));
}

Tween TweenManager::CreateCall(float seconds, std::function<void()> action) {
    auto node = std::make_unique<detail::TrackNode>(seconds);
    node->options.ease = Ease::Linear;
    // Kept apart from onComplete, so a later OnComplete on the handle does not replace the action.
    node->EditCallbacks().action = std::move(action);
    return Tween(_link, Adopt(std::move(node)));
}

Sequence TweenManager::CreateSequence() { return Sequence(_link, Adopt(std::make_unique<detail::SequenceNode>())); }

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto* node : _roots)
        if (!node->Killed() && !node->Parent()) ++n;
    return n;
}

// ---- the frame ----

void TweenManager::Update() {
    DepthGuard guard(*this);
    const TimeState& time = _runtime.GetTime();
    // Tweens made during this pass take their first step next frame.
    const std::size_t count = _roots.size();
    // Walks by index because a callback may add to _roots and move its storage. Nothing is erased
    // meanwhile, as Flush waits for the guard, so the indices hold.
    for (std::size_t i = 0; i < count; ++i) {
        detail::TimelineNode* node = _roots[i];
        if (node->Killed() || node->Parent()) continue;
        // Checked before Playing, so a paused tween with a lost target ends too.
        if (node->TargetLost()) {
            KillNode(*node, false);
            continue;
        }
        if (!node->Playing()) continue;
        const float dt = node->options.unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
        try {
            if (node->IsSequence())
                node->Goto(node->Position() + dt, true);
            else
                static_cast<detail::TrackNode*>(node)->Step(node->Position() + dt);
        } catch (...) {
            Debug::LogCurrentException("tween");  // a custom ease; the other tweens still run
        }
        Settle(*node);
    }
}

void TweenManager::Settle(detail::TimelineNode& node) {
    if (node.Killed()) return;
    // A lost target comes first, so a tween that also completed this frame ends without onKill.
    if (node.TargetLost())
        KillNode(node, false);
    else if (node.IsComplete() && node.options.autoKill)
        KillNode(node, true);
}

void TweenManager::KillNode(detail::TimelineNode& node, bool fireKill) {
    if (node.Killed()) return;
    DepthGuard guard(*this);
    // The whole tree goes at once; nested nodes die silently with their sequence.
    std::vector<detail::TimelineNode*> pending{&node};
    while (!pending.empty()) {
        detail::TimelineNode* n = pending.back();
        pending.pop_back();
        // Marking and releasing come before onKill, so a handle used in that callback already
        // finds the tween dead.
        n->MarkKilled();
        if (n->IsSequence())
            for (const auto& item : static_cast<detail::SequenceNode*>(n)->Items())
                if (item.child && !item.child->Killed()) pending.push_back(item.child);
        Release(*n);
    }
    // The node now sits in the graveyard, where the guard above keeps it alive for this read.
    if (fireKill) Call(node.Callbacks().onKill);
}

// ---- control ----

bool TweenManager::Controllable(const detail::TimelineNode& node, const char* what) const {
    if (!node.Parent()) return true;
    Debug::LogWarning(std::string("Tween: ") + what +
                      " ignored: the tween is inside a sequence, which drives it");
    return false;
}

void TweenManager::Play(detail::TimelineNode& node) {
    if (!Controllable(node, "Play") || node.IsComplete() || node.Playing()) return;
    DepthGuard guard(*this);
    node.SetPlaying(true);
    Call(node.Callbacks().onPlay);
}

void TweenManager::Pause(detail::TimelineNode& node) {
    if (!Controllable(node, "Pause") || !node.Playing()) return;
    DepthGuard guard(*this);
    node.SetPlaying(false);
    Call(node.Callbacks().onPause);
}

void TweenManager::Restart(detail::TimelineNode& node) {
    if (!Controllable(node, "Restart")) return;
    DepthGuard guard(*this);
    // Read before the node is moved and set playing, so that onPlay runs only for a tween that was
    // paused. The node may be dead after Goto, hence the check that follows it.
    const bool wasPlaying = node.Playing();
    node.Goto(0.0, false);
    if (node.Killed()) return;
    node.SetPlaying(true);
    if (!wasPlaying) Call(node.Callbacks().onPlay);
}

void TweenManager::Rewind(detail::TimelineNode& node) {
    if (!Controllable(node, "Rewind")) return;
    DepthGuard guard(*this);
    const bool wasPlaying = node.Playing();
    node.Goto(0.0, false);
    if (node.Killed()) return;
    node.SetPlaying(false);
    if (wasPlaying) Call(node.Callbacks().onPause);
}

void TweenManager::Complete(detail::TimelineNode& node) {
    if (!Controllable(node, "Complete")) return;
    DepthGuard guard(*this);
    if (node.TargetLost()) {
        KillNode(node, false);
        return;
    }
    // A completed tween kept with auto-kill off is not sent to the end twice. Settle then kills
    // the tween if auto-kill is on.
    if (!node.IsComplete()) node.GotoEnd();
    Settle(node);
}

void TweenManager::Kill(detail::TimelineNode& node, bool complete) {
    if (!Controllable(node, "Kill")) return;
    // Needed beyond Complete's own guard: with auto-kill on, Complete kills the node, and without
    // this outer guard the node would be destroyed before the Killed test below reads it.
    DepthGuard guard(*this);
    if (complete) Complete(node);
    if (!node.Killed()) KillNode(node, !node.TargetLost());
}

void TweenManager::Attach(detail::TimelineNode& sequence, detail::TimelineNode& child) {
    child.SetParent(&sequence);
    _rootsDirty = true;
    // Outside any guarded call the child leaves _roots at once; otherwise the outermost guard does
    // it, and Update skips the child by its parent until then.
    if (_depth == 0) Flush();
}

// ---- by id, by target, all ----

template <class Match, class Op>
int TweenManager::ForEachRoot(Match match, Op op) {
    DepthGuard guard(*this);
    // Keys first: the operations run callbacks that may make or kill tweens.
    std::vector<std::uint64_t> keys;
    for (const auto* node : _roots)
        if (!node->Killed() && !node->Parent() && match(*node)) keys.push_back(node->Key());
    int n = 0;
    for (auto key : keys) {
        // Each key is looked up again, so a node killed by an earlier operation is skipped and not
        // counted: if three match and the first one's onKill kills the second, the result is 2.
        if (auto* node = Find(key)) {
            op(*node);
            ++n;
        }
    }
    return n;
}

namespace {
// The view is read only while ForEachRoot gathers keys, so it has to outlive just the call.
auto ByStringId(std::string_view id) {
    return [id](const detail::TimelineNode& n) { return n.Extras().hasStringId && n.Extras().stringId == id; };
}
auto ByIntId(int id) {
    return [id](const detail::TimelineNode& n) { return n.Extras().hasIntId && n.Extras().intId == id; };
}
}  // namespace

int TweenManager::PlayById(std::string_view id) {
    return ForEachRoot(ByStringId(id), [this](detail::TimelineNode& n) { Play(n); });
}
int TweenManager::PlayById(int id) {
    return ForEachRoot(ByIntId(id), [this](detail::TimelineNode& n) { Play(n); });
}
int TweenManager::PauseById(std::string_view id) {
    return ForEachRoot(ByStringId(id), [this](detail::TimelineNode& n) { Pause(n); });
}
int TweenManager::PauseById(int id) {
    return ForEachRoot(ByIntId(id), [this](detail::TimelineNode& n) { Pause(n); });
}
int TweenManager::RestartById(std::string_view id) {
    return ForEachRoot(ByStringId(id), [this](detail::TimelineNode& n) { Restart(n); });
}
int TweenManager::RestartById(int id) {
    return ForEachRoot(ByIntId(id), [this](detail::TimelineNode& n) { Restart(n); });
}
int TweenManager::RewindById(std::string_view id) {
    return ForEachRoot(ByStringId(id), [this](detail::TimelineNode& n) { Rewind(n); });
}
int TweenManager::RewindById(int id) {
    return ForEachRoot(ByIntId(id), [this](detail::TimelineNode& n) { Rewind(n); });
}
int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachRoot(ByStringId(id), [this, complete](detail::TimelineNode& n) { Kill(n, complete); });
}
int TweenManager::KillById(int id, bool complete) {
    return ForEachRoot(ByIntId(id), [this, complete](detail::TimelineNode& n) { Kill(n, complete); });
}

int TweenManager::KillByTarget(const Object& target, bool complete) {
    return ForEachRoot(
        [&target](const detail::TimelineNode& n) { return n.HasTarget(target); },
        [this, complete](detail::TimelineNode& n) { Kill(n, complete); });
}

// Tweens created by callbacks during the kill survive, as their keys were not gathered.
int TweenManager::KillAll(bool complete) {
    return ForEachRoot([](const detail::TimelineNode&) { return true; },
                       [this, complete](detail::TimelineNode& n) { Kill(n, complete); });
}

}  // namespace engine::tween
