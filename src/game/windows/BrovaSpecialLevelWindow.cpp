/*
 * Offers a bonus level and leaves the answer in `PlayPressed`. Each showing clears it; the video's
 * callback or the free button sets it, while the refusal closes by way of an interstitial and
 * leaves it false.
 */
#include "game/windows/BrovaSpecialLevelWindow.h"

#include "game/levels/BrovaLevelsView.h"
#include "game/widgets/ButtonHelpers.h"
#include "game/windows/WindowChoices.h"

namespace Brova {
namespace {

constexpr int nextBonusLevel = 1;

}  // namespace

void BrovaSpecialLevelWindow::OnCreate() {
    playButton->onClick.Subscribe(*this, [this] {
        CloseForVideo(*this, AdPlacement::specialLevel_rv, [this] { PlayPressed = true; });
    });
    playFreeButton->onClick.Subscribe(*this, &BrovaSpecialLevelWindow::PlayForFree);
    noThanksButton->onClick.Subscribe(
        *this, [this] { CloseAfterInterstitial(*this, AdPlacement::specialLevel_skip_fs); });
}

int BrovaSpecialLevelWindow::SpecialLevelIndex() {
    return BrovaLevelsView::instance->GetSpecialLevelPrefabIndex(nextBonusLevel);
}

void BrovaSpecialLevelWindow::Show() {
    ResetButtonPressed();
    const LevelConfig* config =
        BrovaLevelsView::instance->GetActualBonusLevelConfig(nextBonusLevel);
    // A missing config becomes a default `LevelConfig`, so the name below is read from a valid
    // object and never from the last offer.
    _bonusLevelConfig = config ? *config : LevelConfig();
    PlayPressed = false;
    Window::Show<BrovaSpecialLevelWindow>();

    // The index counts from zero, so index 4 puts a 5 after the name.
    _levelName->setText(fmt::format("{}{}", SpecialLevelName(), SpecialLevelIndex() + 1));
    playButton->node().SetActive(true);
    playFreeButton->node().SetActive(false);
    RevealLater(*noThanksButton);
}

void BrovaSpecialLevelWindow::PlayForFree() {
    if (!TryPressButton()) return;
    PlayPressed = true;
    Close();
    ResetButtonPressed();
}

}  // namespace Brova
