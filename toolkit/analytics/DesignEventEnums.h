// DesignEventEnums.h — the "result" of "level_finish" is a LevelResult member's name.
#pragma once

#include <string_view>

namespace toolkit::DesignEventEnums {

enum class LevelResult { Win = 0, Lose = 1, GameClosed = 2, Leave = 3 };

constexpr std::string_view NameOf(LevelResult result) {
    switch (result) {
        case LevelResult::Win: return "Win";
        case LevelResult::Lose: return "Lose";
        case LevelResult::GameClosed: return "GameClosed";
        case LevelResult::Leave: return "Leave";
    }
    return {};
}

}  // namespace toolkit::DesignEventEnums
