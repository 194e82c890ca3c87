#include "engine/tween/TextTyping.h"

#include <memory>

#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TextTypingTrack.h"

namespace engine::tween {

Tween TypeText(std::function<void(const std::string&)> setter, std::string fullText, float duration) {
    Tween t = TweenManager::Current().Create(
        duration, std::make_unique<detail::TextTypingTrack>(std::move(setter), std::move(fullText)));
    t.WithEase(Ease::Linear);
    return t;
}

}  // namespace engine::tween
