// ApplicationFocusHandler.h — turns the application's pause and resume into the bus events "ApplicationPause"
// and "ApplicationResume" (each with a new empty payload). It survives scene loads.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

class ApplicationFocusHandler final : public engine::Behaviour {
public:
    static constexpr std::string_view ApplicationPauseEvent = "ApplicationPause";
    static constexpr std::string_view ApplicationResumeEvent = "ApplicationResume";

    static void Describe(engine::TypeBuilder<ApplicationFocusHandler>& b) { b.Name("toolkit::ApplicationFocusHandler"); }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace toolkit
