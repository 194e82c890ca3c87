// Decryption.h — a scene component kept for scenes that hold it; it does nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

class Decryption final : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<Decryption>& b) { b.Name("toolkit::Decryption"); }

protected:
    void Start() override {}
};

}  // namespace toolkit
