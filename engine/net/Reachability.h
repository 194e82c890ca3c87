// Reachability.h — a cheap "is there any network at all" check for the game's online features.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Reachability {
public:
    // Reachable when a non-loopback interface is up and running and a default route (IPv4 or IPv6) uses an
    // up interface. Reads only local kernel state: never touches the network, never blocks on it.
    static NetworkReachability Query();

    // Forces what Query returns (tests, the game's harness); nullopt goes back to asking the system.
    static void SetOverride(std::optional<NetworkReachability> value);

    // The decision itself, on the text of /proc/net/route and /proc/net/ipv6_route and the names of the
    // non-loopback interfaces that are up and running.
    static NetworkReachability Evaluate(const std::vector<std::string>& upInterfaces, std::string_view ipv4Routes,
                                        std::string_view ipv6Routes);
};

}  // namespace engine
