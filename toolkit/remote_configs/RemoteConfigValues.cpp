/*
 * Ties each remote key to a local default and reads it through RemoteConfigManager. An accessor
 * fetches the manager from the toolkit facade, and Read passes the key and default to TryGetValue.
 * InitFrom makes the same reads on a manager given to it and only logs the results, so nothing is
 * stored for later accessors.
 */
#include "toolkit/remote_configs/RemoteConfigValues.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include "toolkit/infrastructure/TorvexToolKit.h"
#include "toolkit/remote_configs/RemoteConfigManager.h"
#include "toolkit/utils/TorvexGamesLoger.h"

namespace toolkit {

namespace {

// Throws even though a local default exists: the defaults apply only once there is a manager to
// ask.
RemoteConfigManager& Manager() {
    RemoteConfigManager* manager = TorvexToolKit::Instance().remoteConfigManager();
    if (!manager) throw std::logic_error("RemoteConfigValues: the toolkit has not built its remote configuration yet");
    return *manager;
}

std::string Text(int v) { return std::to_string(v); }
// Without this overload a bool would promote to int and print as 1 or 0.
std::string Text(bool v) { return v ? "True" : "False"; }
std::string Text(const std::string& v) { return v; }

// Each remote value's key and the default it has until the remote configuration says otherwise.
template <class T>
struct Remote {
    const char* key;
    T fallback;
};
constexpr Remote<int> kIntersCd{"inters_cd", 1};
constexpr Remote<int> kIntersCdRv{"inters_cd_rv", 1};
constexpr Remote<int> kIntersLevel{"inters_level", 3};
constexpr Remote<int> kIntersSeconds{"inters_seconds", 1};
constexpr Remote<bool> kIntersUseLevels{"inters_uselvls", true};
constexpr Remote<int> kBrightLaunchSession{"bright_launch_session", 1};
constexpr Remote<int> kBrightAdModifier{"bright_ad_modifier", 5};
constexpr Remote<int> kBrightShowCd{"bright_show_cd", 0};
constexpr Remote<int> kBrightAdMultiplier{"bright_ad_multiplier", 2};
constexpr Remote<int> kBrightShowLevelCycle{"bright_show_level_cycle", 3};
// Text defaults are kept as a literal pointer so that the entry can be constexpr; Read turns them
// into std::string.
constexpr Remote<const char*> kAbTesting{"ab_testing", "none"};
constexpr Remote<bool> kIsDebug{"IsDebug", false};

// Maps const char* to std::string so that the manager picks its string getter; a const char* would
// fall into its JSON record branch. For kAbTesting this becomes
// TryGetValue<std::string>("ab_testing", "none").
template <class T>
auto Read(RemoteConfigManager& manager, const Remote<T>& r) {
    using Value = std::conditional_t<std::is_same_v<T, const char*>, std::string, T>;
    return manager.TryGetValue<Value>(r.key, Value(r.fallback));
}

// The value logged comes from the same lookup the accessors use, so it can be a provider's value
// although the message says "local".
template <class T>
void Note(RemoteConfigManager& manager, const Remote<T>& r) {
    TorvexGamesLoger::DebugLog(std::string("[RemoteConfigValues] inited local value (") + r.key + "): " +
                               Text(Read(manager, r)));
}

}  // namespace

int RemoteConfigValues::inters_cd() { return Read(Manager(), kIntersCd); }
int RemoteConfigValues::inters_cd_rv() { return Read(Manager(), kIntersCdRv); }
int RemoteConfigValues::inters_level() { return Read(Manager(), kIntersLevel); }
int RemoteConfigValues::inters_seconds() { return Read(Manager(), kIntersSeconds); }
bool RemoteConfigValues::inters_uselvls() { return Read(Manager(), kIntersUseLevels); }
int RemoteConfigValues::bright_launch_session() { return Read(Manager(), kBrightLaunchSession); }
int RemoteConfigValues::bright_ad_modifier() { return Read(Manager(), kBrightAdModifier); }
int RemoteConfigValues::bright_show_cd() { return Read(Manager(), kBrightShowCd); }
int RemoteConfigValues::bright_ad_multiplier() { return Read(Manager(), kBrightAdMultiplier); }
int RemoteConfigValues::bright_show_level_cycle() { return Read(Manager(), kBrightShowLevelCycle); }
std::string RemoteConfigValues::ab_testing() { return Read(Manager(), kAbTesting); }
bool RemoteConfigValues::IsDebug() { return Read(Manager(), kIsDebug); }

void RemoteConfigValues::Init() { InitFrom(Manager()); }

// Takes the manager as an argument so that RemoteConfigManager can pass itself without going
// through the facade. With both providers initialised, each of the 12 keys costs two reads, the
// "_IsAB" flag and the value.
void RemoteConfigValues::InitFrom(RemoteConfigManager& m) {
    Note(m, kIntersCd);
    Note(m, kIntersCdRv);
    Note(m, kIntersLevel);
    Note(m, kIntersSeconds);
    Note(m, kBrightLaunchSession);
    Note(m, kBrightAdModifier);
    Note(m, kBrightShowCd);
    Note(m, kBrightAdMultiplier);
    Note(m, kBrightShowLevelCycle);
    Note(m, kAbTesting);
    Note(m, kIsDebug);
    Note(m, kIntersUseLevels);
}

}  // namespace toolkit
