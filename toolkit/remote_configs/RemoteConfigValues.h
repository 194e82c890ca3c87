// RemoteConfigValues.h — the remote keys the toolkit reads, each with its local default. Every read asks the
// facade's remote-configuration manager anew (nothing is cached); reading before the facade has built the manager
// throws std::logic_error.
#pragma once

#include <string>

namespace toolkit {

class RemoteConfigManager;

class RemoteConfigValues {
public:
    static int inters_cd();
    static int inters_cd_rv();
    static int inters_level();
    static int inters_seconds();
    static bool inters_uselvls();
    static int bright_launch_session();
    static int bright_ad_modifier();
    static int bright_show_cd();
    static int bright_ad_multiplier();
    static int bright_show_level_cycle();
    static std::string ab_testing();
    static bool IsDebug();

    // Reads every key once (the values go to the silent toolkit log).
    static void Init();
    static void InitFrom(RemoteConfigManager& manager);
};

}  // namespace toolkit
