#include "framework/fx/FxEnum.h"

#include <array>
#include <map>

#include "engine/core/TypeRegistry.h"

namespace framework {

namespace {
// Spawns look their pool up by name: the names are made once.
const std::array<std::string, 3> kNames{"None", "AnimatedCoinsWithAttraction", "BlackCoinsConstraintAttractor"};
}  // namespace

const std::string& ToString(FxEnum fx) {
    const auto index = static_cast<std::size_t>(fx);
    if (index < kNames.size()) return kNames[index];
    static std::map<int, std::string> others;  // settings entries past the last member
    auto [it, added] = others.try_emplace(static_cast<int>(fx), std::to_string(static_cast<int>(fx)));
    return it->second;
}

void RegisterFxEnum(engine::TypeRegistry& registry) {
    std::vector<std::pair<std::string, FxEnum>> members;
    for (std::size_t i = 0; i < kNames.size(); ++i) members.emplace_back(kNames[i], static_cast<FxEnum>(i));
    registry.Enum<FxEnum>("framework::FxEnum", std::move(members));
}

}  // namespace framework
