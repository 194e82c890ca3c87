/*
 * Plays items by moving a cursor through one loop. Goto in the base class has Capture sort the
 * items once, so they should all be added before the first run; Render and FinishLoop then turn
 * loop time into eased time for MoveTo, which drives children through their own Goto and fires
 * callbacks. The cursor carries over between steps and decides both the direction and which
 * callbacks are due.
 */
#include "engine/tween/detail/SequenceNode.h"

#include <algorithm>

namespace engine::tween::detail {

// Linear instead of the default ease, so children run at their own pace unless an ease is set.
SequenceNode::SequenceNode() : TimelineNode(true) { options.ease = Ease::Linear; }

void SequenceNode::AddChild(TimelineNode& child, double at) {
    at = std::max(0.0, at);
    Item item;
    item.at = at;
    // Measured now: a delay or loop count given to the child later does not lengthen its slot.
    item.length = child.TotalLength();
    item.child = &child;
    _items.push_back(std::move(item));
    _lastStart = at;
    SetLength(std::max(_length, at + _items.back().length));
}

void SequenceNode::AddCallback(std::function<void()> callback, double at) {
    at = std::max(0.0, at);
    Item item;
    item.at = at;
    item.callback = std::move(callback);
    _items.push_back(std::move(item));
    _lastStart = at;
    SetLength(std::max(_length, at));
}

void SequenceNode::AddInterval(double seconds) { SetLength(_length + std::max(0.0, seconds)); }

void SequenceNode::SetLength(double length) {
    _length = length;
    SetLoopLength(static_cast<float>(length));
}

void SequenceNode::Capture() {
    // Time order, so one step over several items runs them as they happen.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

double SequenceNode::Effective(int loop, double local) const {
    if (!(_length > 0.0)) return 0.0;
    double t = local;
    // Odd loops run backward: with length 4, local 1 in loop 1 gives 3.
    if (options.loopType == LoopType::Yoyo && loop % 2 == 1) t = _length - t;
    if (!Extras().customEase && options.ease == Ease::Linear) return t;  // exact: no round trip through 0..1
    return _length * EaseProgress(static_cast<float>(t / _length));
}

void SequenceNode::Render(int loop, double local, bool fire) { MoveTo(Effective(loop, local), fire); }

void SequenceNode::FinishLoop(int loop, bool hasNext, bool fire) {
    const unsigned epoch = Epoch();
    MoveTo(Effective(loop, _length), fire);
    if (!hasNext || Interrupted(epoch)) return;
    if (options.loopType == LoopType::Yoyo) {
        // The next loop runs back from the end, or, after a backward one, forward from the start.
        if ((loop + 1) % 2 == 0) _cursor = -1.0;
        return;
    }
    // Children return to their start values silently; the cursor then drops below 0 so that
    // callbacks placed at 0 fire again.
    MoveTo(0.0, false);
    _cursor = -1.0;
}

void SequenceNode::RenderStart() {
    MoveTo(0.0, false);
    _cursor = -1.0;
}

void SequenceNode::MoveTo(double time, bool fire) {
    const unsigned epoch = Epoch();
    if (time >= _cursor) {
        for (std::size_t i = 0; i < _items.size(); ++i) {
            const Item& item = _items[i];
            if (item.callback) {
                // Open at the cursor, closed at the new time: moving from 1 to 2 fires a callback
                // at 2 but not one at 1.
                if (fire && _cursor < item.at && item.at <= time) {
                    if (!Invoke(item.callback, epoch)) return;
                }
                continue;
            }
            if (time < item.at) continue;
            TimelineNode& child = *item.child;
            if (child.Killed() || child.TargetLost()) continue;
            child.Goto(std::min(time - item.at, item.length), fire);
            // The nested call may have moved this sequence already, so the cursor is left as that
            // move set it.
            if (Interrupted(epoch)) return;
        }
    } else {
        for (std::size_t i = _items.size(); i-- > 0;) {
            const Item& item = _items[i];
            if (!item.child) continue;
            TimelineNode& child = *item.child;
            if (child.Killed() || child.TargetLost()) continue;
            child.Goto(std::clamp(time - item.at, 0.0, item.length), false);
            if (Interrupted(epoch)) return;
        }
    }
    _cursor = time;
}

}  // namespace engine::tween::detail
