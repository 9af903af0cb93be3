/*
 * Answers questions about the machine and carries out requests to it, such as vibrating, opening
 * links and using the clipboard. Until ConnectToDesktop() is called, the facts keep their
 * defaults, the clipboard is a string in the run's state and links are only recorded. Afterwards
 * links and the clipboard go through SDL. Vibrations are only ever recorded, in either case.
 */
#include "engine/host/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Recent.h"

namespace Engine::Device {
namespace {

struct DeviceState {
    DeviceFacts facts;
    bool onDesktop = false;
    std::string clipboard;
    std::vector<int> vibrations;
    std::vector<std::string> urls;
};

DeviceState& State() {
    return Service<DeviceState>();
}

// Memory that SDL hands out must go back through SDL_free, not delete or free.
struct SdlFree {
    void operator()(void* memory) const { SDL_free(memory); }
};
template <class T>
using SdlMemory = std::unique_ptr<T, SdlFree>;

bool HasNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, and loopback is up even on a machine with no
        // network.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        const int family = entry->ifa_addr->sa_family;
        // One running interface with an IPv4 or IPv6 address is enough. This shows a local
        // connection, not that a distant host answers.
        found |= (entry->ifa_flags & IFF_RUNNING) && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

// Any other scheme could make the desktop open a local file or start a program.
bool IsSafeLink(const std::string& url) {
    const bool knownScheme =
        url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    // Control characters such as line breaks are refused. The unsigned parameter keeps UTF-8 bytes
    // above 127 from counting as negative and being refused as well.
    return knownScheme && std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

DeviceFacts& facts() {
    return State().facts;
}

void ConnectToDesktop() {
    State().onDesktop = true;
    auto& machine = facts();
    machine.memoryMb = SDL_GetSystemRAM();
    machine.processorCount = SDL_GetCPUCount();
    machine.internetReachable = HasNetwork();
    if (utsname system{}; uname(&system) == 0) {
        machine.model = std::string(system.sysname) + " " + system.machine;
    }
    // The first entry is the user's most preferred locale. Language "de" with country "AT" gives
    // "de_AT", and without a country just "de". When SDL knows none, the default stays.
    if (const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales()); locale && locale->language) {
        machine.locale = locale->language;
        if (locale->country) machine.locale += std::string("_") + locale->country;
    }
}

void Vibrate(int milliseconds) {
    if (facts().hasVibrator) RememberRecent(State().vibrations, milliseconds);
}

void PlayImpact(ImpactStyle style) {
    Vibrate(style == ImpactStyle::Light ? 10 : style == ImpactStyle::Medium ? 20 : 30);
}

bool OpenUrl(const std::string& url) {
    if (!IsSafeLink(url)) {
        Log::Warning("Not opening \"{}\": it is not a web or mail link", url);
        return false;
    }
    // Off the desktop the call is skipped and the link counts as opened, so it is recorded below
    // and the result is true.
    if (State().onDesktop && SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    RememberRecent(State().urls, url);
    return true;
}

std::string clipboard() {
    if (!State().onDesktop) return State().clipboard;
    const SdlMemory<char> text(SDL_GetClipboardText());
    // The text is copied into the returned string before SDL's memory is freed.
    return text ? text.get() : "";
}

void setClipboard(const std::string& text) {
    if (!State().onDesktop) {
        State().clipboard = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
    }
}

const std::vector<int>& recentVibrations() {
    return State().vibrations;
}
const std::vector<std::string>& recentUrls() {
    return State().urls;
}

}  // namespace Engine::Device
