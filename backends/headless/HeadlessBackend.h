// HeadlessBackend.h — no window, no input device, no drawing: the runtime runs as data only.
#pragma once

#include "engine/backend/IBackend.h"

namespace engine::backend {

class HeadlessBackend final : public IBackend {
public:
    std::string Name() const override { return "headless"; }
    bool Attach(Runtime&) override { return true; }
    void Detach(Runtime&) override {}
    double FramePacing(int) override { return 0; }
};

}  // namespace engine::backend
