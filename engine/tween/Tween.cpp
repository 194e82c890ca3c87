#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/detail/TrackNode.h"

namespace engine::tween {

namespace {
// Start and end values are taken when the tween starts; changing how afterwards would be a lie.
bool Editable(detail::TimelineNode* n, const char* what) {
    if (!n) return false;
    if (n->IsSequence()) return false;
    if (n->Started()) {
        Debug::LogWarning(std::string("Tween: ") + what + " ignored: the tween has already started");
        return false;
    }
    return true;
}
}  // namespace

Tween& Tween::Relative(bool relative) {
    if (auto* n = Node(); Editable(n, "Relative")) n->options.relative = relative;
    return *this;
}

Tween& Tween::From(bool from) {
    if (auto* n = Node(); Editable(n, "From")) n->options.from = from;
    return *this;
}

Tween& Tween::WithDuration(float seconds) {
    if (auto* n = Node(); Editable(n, "WithDuration")) static_cast<detail::TrackNode*>(n)->SetDuration(seconds);
    return *this;
}

}  // namespace engine::tween
