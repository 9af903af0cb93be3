/*
 * Declares debug items that tell the panel where they belong and hold references to their widgets.
 * DebugPanel groups the templates by tab, and a tab page creates the items when it is first
 * enabled; the AwakePlaying overrides then bind the widgets. DebugShowDeviceModel is a plain
 * component and takes no place in the panel.
 */
#pragma once

// The items of the toolkit's small modules.

#include "debug/items/DebugPanelItemView.h"

namespace VelmarTools::DebugTools {

class TouchesDebugView : public VMTModuleDebugPanel {
public:
    Ref<Toggle> debugCursorToggle;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "TOUCHES"; }

protected:
    void AwakePlaying() override;
};

class InternetDebugView : public DebugPanelItemView {
public:
    Ref<TextField> input;  ///< The simulated delay, in seconds.

    // The first text picks the tab, by exact match. The second is the header above the item in a
    // list, and the name that DebugPanelSettings::disabledModules can hold to leave the item out.
    DebugItemPlace whereToShow() const override { return {"common", "internet"}; }

protected:
    void AwakePlaying() override;
};

class WindowsDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> closeWindows;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "WINDOWS"; }

protected:
    void AwakePlaying() override;
};

class ShareDebugView : public VMTModuleDebugPanel {
public:
    Ref<TextField> sharedTextInput;
    Ref<TextField> sharedTitleInput;
    Ref<Button> shareButton;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "SHARE"; }

protected:
    void AwakePlaying() override;
};

class HapticsDebugView : public ECSModuleDebugPanel {
public:
    Ref<Toggle> available, on, logs;
    Ref<Button> playDefault, playLight, playMedium, playHeavy;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "HAPTIC"; }

protected:
    void AwakePlaying() override;
};

/// The mode that it selects holds until the game quits.
class BuildModesDebugView : public VMTModuleDebugPanel {
public:
    Ref<Button> developButton, testButton, releaseButton;
    // Marks, one per mode, that ShowMode turns on or off.
    Ref<Node> developParent, testParent, releaseParent;

    std::string tab() const override { return "common"; }
    std::string module() const override { return "BUILD_MODES"; }

protected:
    void AwakePlaying() override;
    // Enabling refreshes the marks, so a mode set elsewhere while the item was hidden shows up.
    void OnEnablePlaying() override { ShowMode(); }

private:
    void ShowMode();
};

// These three have no behaviour but what their templates bring.

class LocalizationDebugView : public VMTModuleDebugPanel {
public:
    std::string tab() const override { return "common"; }
    std::string module() const override { return "LOCALIZATION"; }
};

class RateAppAdvancedDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> timeoutButton;
    Ref<Label> label;

    // Only the module is given here, so the tab is the one that the base class returns.
    std::string module() const override { return "RATE_APP_ADVANCED"; }
};

class AdsDebugView : public VMTModuleDebugPanel {
public:
    std::string tab() const override { return "Ads"; }
    std::string module() const override { return "ADS"; }
    // When this item sorts first in its tab, the page gives it the whole space and creates no
    // other item there.
    bool wholeTab() const override { return true; }
};

/// Keeps the device's model where a debugger can read it.
class DebugShowDeviceModel : public Component {
public:
    std::string deviceModel;

protected:
    void OnFrame() override;
};

}  // namespace VelmarTools::DebugTools
