/*
 * Asks whether to go on with a bonus level and shows which level is at stake. Show clears the
 * previous answer, hides the tutorial picture and fills in the level's name, type and icon; the
 * buttons then close the window by way of a video or an interstitial. Closing brings the picture
 * back.
 */
#include "game/windows/BrovaBonusInterruptionWindow.h"

#include "engine/core/Log.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/LevelsConfig.h"
#include "game/widgets/ButtonHelpers.h"
#include "game/widgets/SimpleTutorial.h"
#include "game/windows/WindowChoices.h"

namespace Brova {

void BrovaBonusInterruptionWindow::OnCreate() {
    _continueButton->onClick.Subscribe(*this, [this] {
        // The flag is set by the callback and not by the press, so a press alone does not count as
        // a choice to continue.
        CloseForVideo(*this, AdPlacement::bonusLevel_continue_rv,
                      [this] { ContinuePressed = true; });
    });
    _noThanksButton->onClick.Subscribe(
        *this, [this] { CloseAfterInterstitial(*this, AdPlacement::bonusLevel_skip_fs); });
}

int BrovaBonusInterruptionWindow::SpecialLevelIndex() {
    return BrovaLevelsView::instance->GetSpecialLevelPrefabIndex(0);
}

void BrovaBonusInterruptionWindow::Show() {
    ResetButtonPressed();
    Window::Show<BrovaBonusInterruptionWindow>();
    ContinuePressed = false;
    SimpleTutorial::Show(false, true);
    RevealLater(*_noThanksButton);

    const LevelConfig* config = BrovaLevelsView::instance->GetActualBonusLevelConfig(0);
    _levelIcon->node().SetActive(config != nullptr);
    if (!config) {
        Log::Error("No bonus level config");
        _name->setText("");
        _type->setText("");
        return;
    }
    // The index counts from zero and the label from one, so index 0 reads as 1.
    SetLevel(*config, SpecialLevelIndex() + 1);
    _type->setText(config->GetTypeName());
    _name->color = _type->color = config->color;
}

void BrovaBonusInterruptionWindow::SetLevel(const LevelConfig& config, int index) {
    _name->setText(fmt::format("{}{}", config.name, index));
    _levelIcon->sprite = config.icon;
}

void BrovaBonusInterruptionWindow::Close() {
    // The base closes first, because SimpleTutorial::Show turns a request to show into a hide
    // while this window is up.
    Zid3UWindow::Close();
    SimpleTutorial::Show(true);
}

}  // namespace Brova
