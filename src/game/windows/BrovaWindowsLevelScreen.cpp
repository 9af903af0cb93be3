// Which of the level screen's controls a level starts with.

#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/money/BrovaMoneyView.h"
#include "game/widgets/BrovaRestartButton.h"
#include "game/widgets/LevelScreenViews.h"
#include "game/windows/BrovaWindows.h"
#include "sewing/buttons/BrovaPopupHintButton.h"
#include "sewing/buttons/BrovaSkipLevelButton.h"
#include "sewing/buttons/BrovaTipButton.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "sewing/undo/BrovaUndoButton.h"

namespace Brova {

// Sets the level screen's controls from the config, the level type and the index, in an order that
// matters: the stored index and the tip flag are brought up to date before the hint and restart
// buttons read them.
void BrovaWindows::OnGameManagerInitialized() {
    const GameConfig& config = *GameConfig::instance;
    const BrovaLevelsController& levels = LevelsController();
    // A reference, so clearing it below resets the controller's own flag and not a copy.
    bool& tipUsed = TipsController().TipUsedOnThisLevel;
    BrovaRestartButton& restart = *BrovaRestartButton::instance;
    BrovaTipButton& tip = *BrovaTipButton::instance;
    const int index = LevelIndex();
    const bool changed = LevelChanged();

    if (!tipUsed) BrovaMoneyView::SetVisible(true);
    if (BrovaSkipLevelButton::instance) BrovaSkipLevelButton::instance->Hide();

    // Index 0 counts as not plain whatever its type, so that level starts without the tip and undo
    // buttons.
    const bool plain = !IsChain(levels.currLevelType) && index > 0;
    tip.node().SetActive(plain && config.showHints && !config.popupHints);
    BrovaUndoButton::instance->node().SetActive(plain && config.showUndo);

    // A replay of the same level skips this block, so its free restarts are not reset and a tip
    // used before the restart still counts as used.
    if (changed) {
        *LastLevelIndex = index;
        restart.ResetFreeRestarts();
        tipUsed = false;
    }
    if (tipUsed) {
        BrovaPopupHintButton::instance->ShowUsed(true);
    } else {
        BrovaPopupHintButton::instance->node().SetActive(false);
    }

    // A restart would lift the countdown of a timed bonus level.
    const bool restartAllowed = !(levels.isBonusLevel && changed && config.varnekBonusSystem);
    // With `varnekBonusSystem` on, a bonus level just entered hides the button, while the same
    // level with `changed` false and an index above 0 shows it.
    restart.node().SetActive(restartAllowed && index > 0);
    restart.SetInteractable(false);
    restart.ShowSpark(false);
    restart.UpdateView();
    tip.UpdateView();

    BonusBorders::Show(levels.isBonusLevel && config.showBonusBorders);
}

}  // namespace Brova
