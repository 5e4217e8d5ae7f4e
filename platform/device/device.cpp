/*
 * Answers whether the device has a usable network address by walking the system's interface list,
 * and hands out the engine's shared device state.
 */
#include "platform/device/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include "platform/engine.h"

namespace platform {

namespace {

bool LeadsToNetwork(const ifaddrs& interface) {
    constexpr unsigned kConnected = IFF_UP | IFF_RUNNING;
    // One comparison asks that both connected flags are set and that the loopback flag is not.
    if ((interface.ifa_flags & (kConnected | IFF_LOOPBACK)) != kConnected) return false;
    const sockaddr* address = interface.ifa_addr;
    if (address == nullptr) return false;
    // IPv4 is accepted as it is; families other than IPv4 and IPv6 do not count as an address.
    if (address->sa_family != AF_INET6) return address->sa_family == AF_INET;
    // Every interface gives itself a link-local address, network or not.
    return !IN6_IS_ADDR_LINKLOCAL(&reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr);
}

}  // namespace

bool HasNetworkConnection() {
    ifaddrs* interfaces = nullptr;
    // If the list cannot be read, the answer is no connection.
    if (getifaddrs(&interfaces) != 0) return false;
    const ifaddrs* found = interfaces;
    while (found != nullptr && !LeadsToNetwork(*found)) found = found->ifa_next;
    // `found` points into the list, so the answer is taken before the list is freed.
    const bool isConnected = found != nullptr;
    freeifaddrs(interfaces);
    return isConnected;
}

DeviceState& Device() {
    return Engine::Get<DeviceState>();
}

}  // namespace platform
