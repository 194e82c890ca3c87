/*
 * Decides whether the machine has a usable network from two pieces of kernel state: the interfaces
 * that are up and running, and the text of the IPv4 and IPv6 route tables. Query gathers both and
 * hands them to Evaluate, which works on its arguments alone and so can be run on made-up tables.
 * A value stored by SetOverride makes Query return before it reads any system state, but has no
 * effect on Evaluate.
 */
#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace engine {

namespace {

// -1: no override; otherwise the forced value. Atomic so a worker thread may query too.
std::atomic<int> g_override{-1};

constexpr unsigned kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned kRouteReject = 0x0200;  // RTF_REJECT: the kernel's "unreachable" placeholder routes

// A file that cannot be opened gives an empty string, which the parsers below treat as a table
// without routes.
std::string ReadFile(const char* path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> UpInterfaces() {
    std::vector<std::string> names;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return names;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        // Both flags must be set: an interface that is IFF_UP but not IFF_RUNNING, such as an
        // Ethernet port with no cable, does not count.
        if (!a->ifa_name || (flags & IFF_LOOPBACK) || (flags & (IFF_UP | IFF_RUNNING)) != (IFF_UP | IFF_RUNNING))
            continue;
        // getifaddrs lists an entry per address, so an interface with both IPv4 and IPv6 addresses
        // turns up more than once.
        if (std::find(names.begin(), names.end(), a->ifa_name) == names.end()) names.emplace_back(a->ifa_name);
    }
    ::freeifaddrs(list);
    return names;
}

bool ParseHex(const std::string& text, unsigned& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, 16);
    // The whole text must be consumed: "0003" gives 3, while "3x" and empty text fail.
    return ec == std::errc() && end == text.data() + text.size();
}

bool IsUp(const std::vector<std::string>& up, const std::string& name) {
    return std::find(up.begin(), up.end(), name) != up.end();
}

// Iface Destination Gateway Flags RefCnt Use Metric Mask ... (first line is a header)
bool HasIpv4Default(const std::vector<std::string>& up, std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flagText;
        unsigned flags = 0;
        if (!(fields >> iface >> destination >> gateway >> flagText) || !ParseHex(flagText, flags)) continue;
        // Flags 0003 contain 0x0001 and lack 0x0200, so the route counts; 0201 contains both and
        // is passed over.
        if (destination == "00000000" && (flags & kRouteUp) && !(flags & kRouteReject) && IsUp(up, iface))
            return true;
    }
    return false;
}

// dest prefixlen src srcprefixlen nexthop metric refcnt use flags iface (no header)
bool HasIpv6Default(const std::vector<std::string>& up, std::string_view table) {
    std::istringstream lines{std::string(table)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refs, use, flagText, iface;
        unsigned flags = 0;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refs >> use >>
              flagText >> iface) ||
            !ParseHex(flagText, flags))
            continue;
        // The prefix length is checked too, because an all-zero destination with a longer prefix
        // is not the default route.
        if (destination == std::string(32, '0') && prefix == "00" && (flags & kRouteUp) && !(flags & kRouteReject) &&
            IsUp(up, iface))
            return true;
    }
    return false;
}

}  // namespace

NetworkReachability Reachability::Evaluate(const std::vector<std::string>& upInterfaces, std::string_view ipv4Routes,
                                           std::string_view ipv6Routes) {
    if (upInterfaces.empty()) return NetworkReachability::NotReachable;
    return HasIpv4Default(upInterfaces, ipv4Routes) || HasIpv6Default(upInterfaces, ipv6Routes)
               ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

NetworkReachability Reachability::Query() {
    if (const int forced = g_override.load(); forced >= 0) return static_cast<NetworkReachability>(forced);
    const auto up = UpInterfaces();
    if (up.empty()) return NetworkReachability::NotReachable;
    return Evaluate(up, ReadFile("/proc/net/route"), ReadFile("/proc/net/ipv6_route"));
}

void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    // The enum values start at 0, so -1 cannot be confused with a forced NotReachable, and Query's
    // >= 0 test separates the two.
    g_override.store(value ? static_cast<int>(*value) : -1);
}

}  // namespace engine
