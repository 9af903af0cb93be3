/*
 * Builds store links from the share settings and shares a text with such a link below it. A button
 * press asks gameLink for the link of the current platform and passes the result to ShareManager.
 */
#include "services/share/ShareButton.h"

#include <algorithm>

#include "engine/types/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "services/mail/Email.h"
#include "services/share/ShareManager.h"
#include "toolkit/build/TargetPlatform.h"
#include "toolkit/root/VMTSettings.h"

namespace VelmarTools::Share {

std::string ShareSettings::gameLink() const {
    // Every platform but Android gets the iOS link.
    if (TargetPlatformUtils::current() == TargetPlatform::Android) return androidLink();
    if (iosStoreAddress.empty()) return {};
    return iosStoreAddress + GetIOSGameID(gameNameIOS, VMTSettings::instance().appleAppId);
}

std::string ShareSettings::androidLink() const {
    if (androidStoreAddress.empty()) return {};
    return androidStoreAddress + Email::EscapeURL(applicationId);
}

std::string ShareSettings::GetIOSGameID(std::string name, const std::string& appId) {
    constexpr std::string_view dash = " - ";
    // Has to run before the single blanks are replaced, or " - " would become "---". "My - Game
    // 2.0" with id 42 ends as "My-Game-2-0/id42".
    for (auto at = name.find(dash); at != name.npos; at = name.find(dash, at + 1)) {
        name.replace(at, dash.size(), "-");
    }
    std::ranges::replace(name, ' ', '-');
    std::ranges::replace(name, '.', '-');
    // The two parts are escaped apart, since EscapeURL would also escape the slash between them.
    return Email::EscapeURL(name) + "/id" + Email::EscapeURL(appId);
}

void ShareSettings::RegisterType() {
    RegisterClass<ShareSettings>("VelmarTools.Share.ShareSettings")
        .Field("gameNameIOS", &ShareSettings::gameNameIOS)
        .Field("applicationId", &ShareSettings::applicationId)
        .Field("androidStoreAddress", &ShareSettings::androidStoreAddress)
        .Field("iosStoreAddress", &ShareSettings::iosStoreAddress);
}

void ShareButton::OnCreate() {
    // The button must sit on this same node.
    node().Get<Button>().onClick.Subscribe(*this, &ShareButton::OnSharePressed);
}

void ShareButton::OnSharePressed() {
    const std::string link = addGameLink ? ShareSettings::instance().gameLink() : "";
    // An empty link leaves the text alone, with no line break at its end.
    ShareManager::Share(link.empty() ? text : text + '\n' + link, title);
}

}  // namespace VelmarTools::Share
