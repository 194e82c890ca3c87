// TextTyping.h — a tween that types a text out, character by character, over its duration.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"

namespace engine::tween {

// Calls `setter` with the growing prefix of `fullText` (empty at the start, all of it at the end) each
// time another character shows; characters are UTF-8 code points and rich-text tags never come out
// halfway. Linear unless given an ease. Give WithTarget(label) so it ends with the label it writes to.
Tween TypeText(std::function<void(const std::string&)> setter, std::string fullText, float duration);

}  // namespace engine::tween
