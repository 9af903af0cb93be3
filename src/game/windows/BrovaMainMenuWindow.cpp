/*
 * Runs the main menu over the waiting level and turns a touch into one of its results: play, skins
 * or roulette. Show clears the results, describes the level and decides which entries are visible.
 * A touch can start play through the play button or anywhere outside the interface, and both paths
 * meet in Play. Each choice sets its flag and closes the window.
 */
#include "game/windows/BrovaMainMenuWindow.h"

#include <algorithm>
#include "engine/core/Log.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/GameManager.h"
#include "game/levels/LevelsConfig.h"
#include "game/money/BrovaMoneyView.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaWindows.h"
#include "platform/text/Localization.h"
#include "rewards/closet/ToysClosetController.h"
#include "rewards/quests/QuestEventsManager.h"
#include "rewards/shop/SkinsEntry.h"
#include "sewing/buttons/CornerButtons.h"
#include "toolkit/scene/SafeSetters.h"

namespace Brova {
namespace {

bool IsAnyFingerDown() {
    return std::ranges::any_of(Input::fingers(), &Finger::isDown);
}

bool ChooserIsVisible() {
    // The chooser may be enabled in the config before its instance exists, so both are tested
    // before Visible is read.
    return GameConfig::instance->useClientLevelSystem && ClientLevelSystem::instance &&
           ClientLevelSystem::instance->Visible;
}

bool IsAnyFingerOverUi() {
    return std::ranges::any_of(Input::fingers(), [](const Finger& finger) {
        return finger.isDown() && EventSystem::Raycast(finger.position);
    });
}

}  // namespace

bool BrovaMainMenuWindow::ShowRoulette() {
    const GameConfig& config = *GameConfig::instance;
    // The limit is inclusive: with showRouletteLevel at 5, level index 5 already has the roulette.
    return config.showRoulette && BrovaWindows::LevelIndex() >= config.showRouletteLevel;
}

std::string BrovaMainMenuWindow::LevelName() {
    return BrovaWindows::LevelsController().isBonusLevel
               ? Platform::Translate("UI_BonusLevel")
               : BrovaWindows::LevelsView().LocationName();
}

void BrovaMainMenuWindow::OnCreate() {
    // Listens for the press itself, so play starts when the finger lands and not when it lifts.
    playButton->node().GetOrAdd<PointerTrigger>().onPointerDown.Subscribe(
        *this, [this](const PointerEvent&) { Play(); });
    if (_skinsButton) {
        // CloseWith takes the flag by reference, so each button names the result it sets.
        _skinsButton->onClick.Subscribe(*this, [this] { CloseWith(SkinsButtonPressed); });
    }
    if (_rouletteButton) {
        _rouletteButton->onClick.Subscribe(*this, [this] { CloseWith(RouletteButtonPressed); });
    }
    // The menu can be up before its level has loaded.
    BrovaWindows::LevelsView().LevelShown.Subscribe(*this, &BrovaMainMenuWindow::DescribeLevel);
}

void BrovaMainMenuWindow::Show() {
    ResetButtonPressed();
    Window::Show<BrovaMainMenuWindow>();
    PlayButtonPressed = SkinsButtonPressed = HomeButtonPressed = RouletteButtonPressed = false;
    // A finger still down from the screen before must lift once before a touch can start play.
    _previousTouch = IsAnyFingerDown();
    DescribeLevel();
    ShowLevelText(true);
    ShowEntries();
    BrovaMoneyView::SetVisible(true);
    if (GameConfig::instance->useQuests) QuestEventsManager::instance->InitGame.Raise();
}

void BrovaMainMenuWindow::ShowLevelText(bool show) {
    // While the chooser is visible the text keeps whatever state it had, for hiding as well as for
    // showing.
    if (!ChooserIsVisible()) levelText->node().SetActive(show);
}

void BrovaMainMenuWindow::DescribeLevel() {
    const BrovaLevelsView& view = BrovaWindows::LevelsView();
    const bool isBonus = BrovaWindows::LevelsController().isBonusLevel;
    const LevelConfig* config =
        isBonus ? view.GetActualBonusLevelConfig(0) : view.GetActualLevelConfig();

    levelText->setText(LevelName());
    // Without a game manager -1 is passed, which matches no label and so hides them all.
    _difficulityLabel->SetDifficulty(GameManager::instance ? GameManager::instance->difficulity
                                                           : -1);
    _hintText->setText(config ? config->GetDescription() : "");
    _hintText->node().SetActive(isBonus);
    _levelIcon->sprite = config ? config->icon : nullptr;
    // Covers both a missing config and a config without an icon, which would otherwise leave an
    // empty image.
    _levelIcon->node().SetActive(_levelIcon->sprite != nullptr);
}

void BrovaMainMenuWindow::ShowEntries() {
    const bool chooserIsOn = GameConfig::instance->useClientLevelSystem;
    // Progress is measured in toys played when the chooser is on and by the level index when it is
    // off.
    const bool hasPlayed = chooserIsOn ? BrovaRoot::instance->toysCloset->GetToysPlayedCount() > 0
                                       : BrovaWindows::LevelIndex() > 0;
    // Settings and home exclude each other. With the chooser on and 3 toys played, home shows;
    // with none played, or with the chooser off, settings shows.
    const bool leadsHome = chooserIsOn && hasPlayed;
    Utils::SetActiveSafe(_rouletteButton, ShowRoulette());
    Utils::SetActiveSafe(_skinsButton, hasPlayed);
    UpdateSkinsEntry(_skinsAvailableParent, _spark);
    BrovaSettingsButton::Show(!leadsHome);
    BrovaHomeButton::Show(leadsHome);
}

void BrovaMainMenuWindow::OnFrame() {
    // Clears the mark only when every finger is up, so swapping fingers without a gap does not
    // count as a new touch.
    if (!IsAnyFingerDown()) _previousTouch = false;
}

void BrovaMainMenuWindow::OnLateFrame() {
    // Touches on the interface are left to its own handlers; otherwise pressing the skins button
    // would start play as well.
    if (!_previousTouch && IsAnyFingerDown() && !IsAnyFingerOverUi()) Play();
}

void BrovaMainMenuWindow::Play() {
    // Guards both ways into play, since the level is picked in the chooser while that is visible.
    if (ChooserIsVisible()) return;
    Log::Info("---Play Pressed");
    CloseWith(PlayButtonPressed);
}

void BrovaMainMenuWindow::CloseWith(bool& result) {
    // The result is written before Close, so anything that runs on closing can read it.
    result = true;
    Close();
}

}  // namespace Brova
