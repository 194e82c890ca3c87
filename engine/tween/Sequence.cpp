#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/SequenceNode.h"

namespace engine::tween {

namespace {
detail::SequenceNode* Open(detail::TimelineNode* n) {
    if (!n || !n->IsSequence()) return nullptr;
    if (n->Started()) {
        Debug::LogWarning("Sequence: it has already started and takes no more items");
        return nullptr;
    }
    if (n->Parent()) {
        // Its place in the outer sequence was measured when it was added.
        Debug::LogWarning("Sequence: it is inside another sequence and takes no more items");
        return nullptr;
    }
    return static_cast<detail::SequenceNode*>(n);
}
}  // namespace

Sequence& Sequence::Add(std::uint64_t childKey, const std::shared_ptr<detail::ManagerLink>& childLink, Place place,
                        float seconds) {
    detail::SequenceNode* seq = Open(Node());
    if (!seq) return *this;
    TweenManager* manager = Manager();
    if (!childLink || childLink->manager != manager) {
        Debug::LogWarning("Sequence: the item is not a live tween of this runtime");
        return *this;
    }
    detail::TimelineNode* child = manager->Find(childKey);
    if (!child) {
        Debug::LogWarning("Sequence: the item is not a live tween");
        return *this;
    }
    if (child == seq || child->Parent() || child->Started()) {
        Debug::LogWarning("Sequence: an item must be a tween of its own that has not started yet");
        return *this;
    }
    if (child->EffectiveLoops() < 0) {
        Debug::LogWarning("Sequence: an endless item runs once inside a sequence");
        child->options.loops = 1;
    }
    const double at = place == Place::End ? seq->End() : place == Place::WithLast ? seq->LastStart() : seconds;
    seq->AddChild(*child, at);
    manager->Attach(*seq, *child);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) { return Add(tween._key, tween._link, Place::End, 0); }
Sequence& Sequence::Append(const Sequence& sequence) { return Add(sequence._key, sequence._link, Place::End, 0); }
Sequence& Sequence::Join(const Tween& tween) { return Add(tween._key, tween._link, Place::WithLast, 0); }
Sequence& Sequence::Join(const Sequence& sequence) { return Add(sequence._key, sequence._link, Place::WithLast, 0); }
Sequence& Sequence::Insert(float seconds, const Tween& tween) { return Add(tween._key, tween._link, Place::At, seconds); }
Sequence& Sequence::Insert(float seconds, const Sequence& sequence) {
    return Add(sequence._key, sequence._link, Place::At, seconds);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Open(Node())) seq->AddInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* seq = Open(Node())) seq->AddCallback(std::move(callback), seq->End());
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* seq = Open(Node())) seq->AddCallback(std::move(callback), seconds);
    return *this;
}

}  // namespace engine::tween
