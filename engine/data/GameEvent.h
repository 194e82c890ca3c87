// GameEvent.h — a data-asset event without a parameter.
#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/data/DataEvent.h"

namespace engine {

class GameEvent : public DataEvent<> {
public:
    static void Describe(TypeBuilder<GameEvent>& b) { b.Name("engine::GameEvent"); }
};

}  // namespace engine
