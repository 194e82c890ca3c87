// TorvexGamesLoger.h — where the toolkit's own diagnostics go: nowhere. The few lines the toolkit must show go
// to the engine log directly.
#pragma once

#include <string_view>

namespace toolkit {

class TorvexGamesLoger {
public:
    static void DebugLog(std::string_view /*message*/) {}
    static void DebugError(std::string_view /*message*/) {}
};

}  // namespace toolkit
