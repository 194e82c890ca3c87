#include "toolkit/remote_configs/RemoteConfigValues.h"

#include <stdexcept>

#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

namespace {

RemoteConfigManager& Manager() {
    RemoteConfigManager* manager = TorvexToolKit::Instance().remoteConfigManager();
    if (!manager) throw std::logic_error("RemoteConfigValues: the toolkit has not built its remote configuration yet");
    return *manager;
}

std::string Text(int v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(const std::string& v) { return v; }

template <class T>
void Note(RemoteConfigManager& manager, const char* key, T defaultValue) {
    const T value = manager.TryGetValue<T>(key, defaultValue);
    TorvexGamesLoger::DebugLog(std::string("[RemoteConfigValues] inited local value (") + key + "): " + Text(value));
}

}  // namespace

int RemoteConfigValues::inters_cd() { return Manager().TryGetValue<int>("inters_cd", 1); }
int RemoteConfigValues::inters_cd_rv() { return Manager().TryGetValue<int>("inters_cd_rv", 1); }
int RemoteConfigValues::inters_level() { return Manager().TryGetValue<int>("inters_level", 3); }
int RemoteConfigValues::inters_seconds() { return Manager().TryGetValue<int>("inters_seconds", 1); }
bool RemoteConfigValues::inters_uselvls() { return Manager().TryGetValue<bool>("inters_uselvls", true); }
int RemoteConfigValues::bright_launch_session() { return Manager().TryGetValue<int>("bright_launch_session", 1); }
int RemoteConfigValues::bright_ad_modifier() { return Manager().TryGetValue<int>("bright_ad_modifier", 5); }
int RemoteConfigValues::bright_show_cd() { return Manager().TryGetValue<int>("bright_show_cd", 0); }
int RemoteConfigValues::bright_ad_multiplier() { return Manager().TryGetValue<int>("bright_ad_multiplier", 2); }
int RemoteConfigValues::bright_show_level_cycle() { return Manager().TryGetValue<int>("bright_show_level_cycle", 3); }
std::string RemoteConfigValues::ab_testing() { return Manager().TryGetValue<std::string>("ab_testing", "none"); }
bool RemoteConfigValues::IsDebug() { return Manager().TryGetValue<bool>("IsDebug", false); }

void RemoteConfigValues::Init() { InitFrom(Manager()); }

void RemoteConfigValues::InitFrom(RemoteConfigManager& m) {
    Note<int>(m, "inters_cd", 1);
    Note<int>(m, "inters_cd_rv", 1);
    Note<int>(m, "inters_level", 3);
    Note<int>(m, "inters_seconds", 1);
    Note<int>(m, "bright_launch_session", 1);
    Note<int>(m, "bright_ad_modifier", 5);
    Note<int>(m, "bright_show_cd", 0);
    Note<int>(m, "bright_ad_multiplier", 2);
    Note<int>(m, "bright_show_level_cycle", 3);
    Note<std::string>(m, "ab_testing", "none");
    Note<bool>(m, "IsDebug", false);
    Note<bool>(m, "inters_uselvls", true);
}

}  // namespace toolkit
