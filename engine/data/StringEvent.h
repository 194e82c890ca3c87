// StringEvent.h — a data-asset event that carries a text (a tutorial id, a stage id, ...).
#pragma once

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/data/DataEvent.h"

namespace engine {

class StringEvent : public DataEvent<const std::string&> {
public:
    static void Describe(TypeBuilder<StringEvent>& b) { b.Name("engine::StringEvent"); }
};

}  // namespace engine
