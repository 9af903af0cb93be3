/*
 * Refreshes the badge once a second for as long as the routine runs, switching between the
 * countdown and the free label.
 */
#include "rewards/roulette/RouletteButton.h"

#include "engine/tasks/Waits.h"
#include "game/BrovaRoot.h"
#include "rewards/roulette/RouletteController.h"

namespace Brova {

Task<> RouletteButton::KeepUpToDate() {
    while (true) {
        UpdateView();
        co_await RealSeconds(1);
    }
}

void RouletteButton::UpdateView() {
    const Ref<RouletteController> roulette = GameRoot::Get<RouletteController>();
    // Without a controller the spin counts as due, which also keeps the null reference away from
    // TimeLeftText below.
    const bool due = !roulette || roulette->FreeSpinAvailable();
    _freeText->node().SetActive(due);
    _rotationScript->setEnabled(due);
    _timerText->node().SetActive(!due);
    if (!due) _timerText->setText(roulette->TimeLeftText());
}

}  // namespace Brova
