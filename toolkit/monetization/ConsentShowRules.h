// ConsentShowRules.h — the remote values of the consent prompt's cadence.
#pragma once

#include "toolkit/remote_configs/RemoteConfigValues.h"

namespace toolkit {

struct ConsentShowRules {
    static int Session() { return RemoteConfigValues::bright_launch_session(); }
    static int Level() { return RemoteConfigValues::bright_show_level_cycle(); }
    static int Cooldown() { return RemoteConfigValues::bright_show_cd(); }
};

}  // namespace toolkit
