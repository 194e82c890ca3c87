// LoadingScreenSettings.h — the toolkit loading screen's template. Its switch is off: no loading screen is made.
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

class LoadingScreenSettings {
public:
    engine::Template* loadingScreen() const { return _loadingScreen.Get(); }
    bool isLoadingScreenEnabled() const { return false; }

    static void Describe(engine::TypeBuilder<LoadingScreenSettings>& b) {
        b.Name("toolkit::LoadingScreenSettings").Field("_loadingScreen", &LoadingScreenSettings::_loadingScreen);
    }

private:
    engine::Ref<engine::Template> _loadingScreen;
};

}  // namespace toolkit
