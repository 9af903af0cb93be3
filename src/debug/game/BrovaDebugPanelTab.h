#pragma once

#include "debug/items/DebugPanelItemView.h"

namespace Engine {
class Dropdown;
}

namespace Brova {

/// The game's own switches and short cuts.
class BrovaDebugPanelTab : public DebugPanelItemView {
public:
    // The template leaves these out while the game has no cameras, themes or cohorts to choose.
    Ref<Label> cameraIndex;
    std::vector<Ref<Button>> skinSetButtons;
    Ref<Button> abTestButton;
    Ref<Button> sewChainButton;  ///< Has no effect.

    Ref<Button> tipsButton, substractTipsButton;
    Ref<Toggle> showLogs;
    Ref<Dropdown> languageDropdown;
    Ref<Toggle> ignoreAdsToggle, antialisingToggle, showFpsToggele, showWinButtonTgl;
    Ref<Button> debugJackpotButton, debugFreeSpinButton;
    Ref<Button> useClientLevelSystemButton, showLeaderboardDebugButton;

    DebugItemPlace whereToShow() const override { return {"HC", "HC"}; }

    void SetSkinSet(int index);
    void UseClosetButtonClick();
    void InitABtestButtons();
    /// Only the sign of `step` counts.
    void ChangeCameraIndex(int step);

    static void SetButtonSelected(Button& button, bool selected);
    static void SetButtonColor(Button& button, bool active);

protected:
    void AwakePlaying() override;
    void OnFirstFrame() override;
    void OnEnablePlaying() override;

private:
    void BindToggles();
    void ToggleLeaderboard();

    std::vector<Ref<Button>> abTestButtons;
    std::vector<std::string> languageCodes;
};

/// A button for each bonus level, under a heading for each type.
class BrovaDebugLevelsTab : public DebugPanelItemView {
public:
    /// Both are copied beside themselves.
    Ref<Button> buttonPrefab;
    Ref<Label> headerPrefab;
    std::vector<Ref<Button>> buttons;

    DebugItemPlace whereToShow() const override { return {"Bonus Levels", "Bonus Levels"}; }
    float sortPriority() const override { return -1; }

protected:
    void AwakePlaying() override;
};

}  // namespace Brova
