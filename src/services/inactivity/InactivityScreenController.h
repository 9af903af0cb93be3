#pragma once

#include <functional>
#include <optional>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "platform/ads/MediumRectangleAd.h"
#include "services/remote/RemoteItems.h"

namespace InactivityScreen {

using namespace Engine;

/// Dims the game and shows a medium-rectangle ad once the player has been idle for a while. The
/// first one stays for the whole run.
class InactivityScreenController : public Component {
public:
    static inline Ref<InactivityScreenController> Instance;

    Ref<InputGroup> root;  ///< On a node below this one.
    Ref<Node> button;      ///< Closes the overlay: the scene binds it to `Hide`.
    Ref<Platform::MediumRectangleAd> mrecAd;
    bool isForceDefaultValue = false;  ///< Ignores the remote item.
    bool defaultIsInactivityEnabled = false;
    float defaultShowDelayTimeInSeconds = 12;

    bool IsActive() const { return isActive_; }
    bool IsShowing() const { return isActive_ && isShowing; }
    bool IsInactivityScreenEnabled() const { return config().IsEnabled; }
    static bool HasAnyInput();
    static bool IsMrecAvailable();

    /// Replaces any earlier callback.
    void SubscribeInactivityScreenShown(std::function<void(bool shown)> callback);
    void ApplyConfig();
    void Show();
    void Hide();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    using Config = Brova::RemoteConfig::MRECInactivityAdsConfig;

    Config config() const;
    void OnInitFinished();
    void SetCovering(bool covering);

    float time = 0;  // The scaled time from which the player has been idle.
    float showDelay = 0;
    bool isShowing = false;
    bool isActive_ = false;
    std::optional<Config> configFromPalvoRemote;
    std::function<void(bool)> shownCallback;
    Tween animation_;
};

}  // namespace InactivityScreen
