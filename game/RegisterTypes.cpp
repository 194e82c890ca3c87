#include "game/RegisterTypes.h"

namespace game {

void RegisterTypes(engine::TypeRegistry&) {}

}  // namespace game
