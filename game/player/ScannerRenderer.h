// ScannerRenderer.h — a scanner model's renderer hook; it has nothing to do.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace game {

class ScannerRenderer final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<ScannerRenderer>& b) { b.Name("game::ScannerRenderer"); }
};

}  // namespace game
