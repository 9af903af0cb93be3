/*
 * Polls the combined income boost on each physics step, writes it to the labels and hides the
 * parent node while no boost runs.
 */
#include "toolkit/ECSGame/money/IncomeMultiplierView.h"

#include "engine/ui/Label.h"
#include "toolkit/ECSGame/money/PlayerMoneyController.h"
#include "toolkit/numbers/NumberTexts.h"

namespace VelmarTools::ECSGame {

void IncomeMultiplierView::OnPhysicsStep() {
    const auto boost = PlayerMoneyController::instance->GetIncomeMultiplierDuration();
    if (activeParent) activeParent->SetActive(boost.isRunning());
    // Without a boost minTime is the largest float, which must not reach the label.
    if (!boost.isRunning()) return;
    if (multiplierLabel) multiplierLabel->setText("x" + Utils::ToString(boost.multiplier, 0));
    if (remainingTime) remainingTime->setText("(" + Utils::ToShownTime(boost.minTime) + ")");
}

}  // namespace VelmarTools::ECSGame
