#pragma once

// What the debug panel needs in the game's scene, also while it is closed.

#include <string_view>

#include "debug/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Brova {

/// Applies the panel's two stored switches when the game starts.
class BrovaDebugPrefsHandler : public Component {
public:
    static constexpr std::string_view winButtonKey = "ShowWinButton";
    static constexpr std::string_view ignoreAdsKey = "IgnoreAds";

    /// Ignoring them also hides the banner.
    static void IgnoreAds(bool ignore);

protected:
    void OnFirstFrame() override;
};

/// Wins the level, once. It goes on a button of the level screen, and starts hidden.
class BrovaWinButton : public BehaviourHasInstance<BrovaWinButton> {
protected:
    void OnCreate() override;

private:
    void OnClicked();
};

/// Starts the game afresh after the world was reset. It must come after the levels view in the
/// scene, which drops its level on the same event.
class BrovaResetHandler : public Component {
protected:
    void OnFirstFrame() override;

private:
    void OnWorldReset();
};

}  // namespace Brova
