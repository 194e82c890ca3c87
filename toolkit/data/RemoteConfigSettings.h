// RemoteConfigSettings.h — which remote-configuration SDKs a build selects (a flag set; nothing reads it).
#pragma once

#include "engine/core/TypeRegistry.h"

namespace toolkit {

struct RemoteConfigSettings {
    enum class SDK { None = 0, Firebase = 1, GameAnalytics = 2, Sabrik = 4, DevToDev = 8 };

    SDK SelectedSDK = SDK::None;
    SDK SelectedABSDK = SDK::None;

    static void Describe(engine::TypeBuilder<RemoteConfigSettings>& b) {
        b.Name("toolkit::RemoteConfigSettings")
            .Field("SelectedSDK", &RemoteConfigSettings::SelectedSDK)
            .Field("SelectedABSDK", &RemoteConfigSettings::SelectedABSDK);
    }
};

}  // namespace toolkit
