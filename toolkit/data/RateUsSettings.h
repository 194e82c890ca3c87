// RateUsSettings.h — when the rate-us popup opens on its own, and its template (a data asset of its own).
#pragma once

#include "engine/assets/Template.h"
#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace toolkit {

class RateUsSettings final : public engine::DataAsset {
public:
    bool IsEnabled = true;
    bool FirstLevelAutoShow = true;
    bool AutoShow = true;
    int NLevelToShow = 7;
    int NLaunchesToShow = 3;
    engine::Ref<engine::Template> ViewPrefab;

    static void Describe(engine::TypeBuilder<RateUsSettings>& b) {
        b.Name("toolkit::RateUsSettings")
            .Field("IsEnabled", &RateUsSettings::IsEnabled)
            .Field("FirstLevelAutoShow", &RateUsSettings::FirstLevelAutoShow)
            .Field("AutoShow", &RateUsSettings::AutoShow)
            .Field("NLevelToShow", &RateUsSettings::NLevelToShow)
            .Field("NLaunchesToShow", &RateUsSettings::NLaunchesToShow)
            .Field("ViewPrefab", &RateUsSettings::ViewPrefab);
    }
};

}  // namespace toolkit
