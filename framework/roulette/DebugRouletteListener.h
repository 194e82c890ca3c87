// DebugRouletteListener.h — a wheel listener that only writes the result to the log.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "framework/roulette/IRouletteListener.h"

namespace framework {

class DebugRouletteListener final : public IRouletteListener {
public:
    void OnGetResult(int boost) override { engine::Debug::Log("You get x" + std::to_string(boost)); }
    void OnDecline() override { engine::Debug::Log("OnDecline"); }
};

}  // namespace framework
