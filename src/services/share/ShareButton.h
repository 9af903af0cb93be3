#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::Share {

/// Where the game's store pages are. A link is empty while its store's address is.
struct ShareSettings : SettingsScriptable<ShareSettings> {
    std::string gameNameIOS;
    std::string applicationId;
    // What comes before an application's id in the address of its page.
    std::string androidStoreAddress;
    std::string iosStoreAddress;

    /// In the store of this platform.
    std::string gameLink() const;
    std::string androidLink() const;
    /// Such as "My-Game/id42", ready for a URL.
    static std::string GetIOSGameID(std::string name, const std::string& appId);

    static void RegisterType();
};

/// Shares a fixed text when the button of its node is pressed.
class ShareButton : public Component {
public:
    std::string title;
    std::string text;
    bool addGameLink = true;

    void OnSharePressed();

protected:
    void OnCreate() override;
};

}  // namespace VelmarTools::Share
