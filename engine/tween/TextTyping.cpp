#include "engine/tween/TextTyping.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/detail/TextTypingTrack.h"

namespace engine::tween {

Tween TypeText(std::function<void(const std::string&)> setter, std::string fullText, float duration) {
    Tween t = TweenManager::Current().Create<detail::TextTypingTrack>(duration, std::move(setter),
                                                                      std::move(fullText));
    t.WithEase(Ease::Linear);
    return t;
}

}  // namespace engine::tween
