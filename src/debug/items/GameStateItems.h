#pragma once

// The items that act on the saved game: its reset, its time, its level and its money.

#include "debug/items/DebugPanelItemView.h"

namespace VelmarTools::DebugTools {

class GameRootDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> resetButton;
    Ref<Button> emailSaveButton;

    std::string module() const override { return "ECS_GAMEROOT"; }

protected:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
};

class GameTimeDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> xDot25, xDot50, x1, x2, x4, x8;
    Ref<Node> disabledByReleaseParent;  ///< May be empty.
    Ref<Toggle> showPause;

    std::string module() const override { return "ECS_GAME_TIME"; }

protected:
    void AwakePlaying() override;
};

class LocationsDebugView : public ECSModuleDebugPanel {
public:
    /// Becomes the first button; the others are copies beside it.
    Ref<Button> buttonPrefab;
    std::vector<Ref<Button>> buttons;

    std::string module() const override { return "ECS_LOCATIONS"; }
    float sortPriority() const override { return 5; }

protected:
    void AwakePlaying() override;
    /// In every frame, as a reset in the same tab changes the level too.
    void UpdatePlaying() override { Refresh(); }
    void OnEnablePlaying() override;

private:
    void Refresh();
};

class PlayerMoneyDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> x10, div10;

    std::string module() const override { return "ECS_PLAYER_MONEY"; }

protected:
    void AwakePlaying() override;
};

// These four have no controls of their own.

class BonusDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_BONUS"; }
};

class HardCurrencyDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_HARD_CURRENCY"; }
};

class PlayerLevelDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "ECS_PLAYER_LEVEL"; }
};

class TutorialDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "TUTORIAL"; }
};

/// Most of the same actions in one view outside the panel. Its template binds the buttons.
class ECSCommonDebugView : public Component {
public:
    Ref<Node> gameRootParent;
    Ref<Button> resetButton;
    Ref<Node> moneyParent, levelParent, locationsParent, timeParent, bonusParent;
    // Nothing reads these three.
    Ref<Button> bonusButtonPrefab;
    Ref<Toggle> tutorialEnabled;
    Ref<Node> tutorialParent;

    void OnResetPressed();
    void OnEmailSavePressed();
    void OnMoneyX10Pressed();
    void OnMoneyDiv10Pressed();
    void OnNextLocationPressed();
    void OnTimeXDot25Pressed();
    void OnTimeXDot50Pressed();
    void OnTimeX1Pressed();
    void OnTimeX2Pressed();
    void OnTimeX4Pressed();

protected:
    void OnEnable() override;
};

}  // namespace VelmarTools::DebugTools
