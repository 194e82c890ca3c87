// SequenceNode.h — a sequence: tweens, nested sequences and callbacks placed on one timeline.
//
// Items are placed when added; the sequence's loop is as long as its furthest item. Running forward,
// items are visited in time order and their callbacks fire; running backward (a yoyo loop, a rewind)
// they are visited in reverse and only their values are set, so the earliest start value wins.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/detail/TimelineNode.h"

namespace engine::tween::detail {

class SequenceNode final : public TimelineNode {
public:
    struct Item {
        double at = 0.0;
        double length = 0.0;
        TimelineNode* child = nullptr;  // owned by the manager, killed with the sequence
        std::function<void()> callback;
    };

    SequenceNode();

    void AddChild(TimelineNode& child, double at);
    void AddCallback(std::function<void()> callback, double at);
    void AddInterval(double seconds);
    double End() const { return _length; }
    double LastStart() const { return _lastStart; }
    const std::vector<Item>& Items() const { return _items; }

protected:
    void Capture() override;
    void Render(int loop, double local, bool fire) override;
    void FinishLoop(int loop, bool hasNext, bool fire) override;
    void RenderStart() override;

private:
    double Effective(int loop, double local) const;
    void SetLength(double length);
    void MoveTo(double time, bool fire);

    std::vector<Item> _items;
    double _length = 0.0;
    double _lastStart = 0.0;
    double _cursor = -1.0;  // time reached in the current loop; below 0 before anything ran
};

}  // namespace engine::tween::detail
