/*
 * Drives the multiplier's appearance from repeated updates. A change of visibility fires an
 * animation trigger, and hiding also starts a countdown that keeps the node active until it runs
 * out.
 */
#include "toolkit/UI/widgets/MultiplierButtonView.h"

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools::UI {

void MultiplierButtonView::UpdateView(bool show, double value, float elapsed, float duration) {
    const bool wasShown = std::exchange(shown, show);
    // Only the change starts the countdown, so repeated hidden updates do not prolong it.
    if (wasShown && !shown) {
        hidingRemainingTime = deactivationDuraton();
        isHiding = true;
    }
    node().SetActive(shown || isHiding);
    if (shown != wasShown) {
        animator->SetTrigger(shown ? StartAnimTrigger : FinishAnimTrigger);
        if (shown) animator->Advance(0);
    }
    if (!shown) return;

    Utils::SetTextSafe(multiplier, fmt::format("x{}", RoundToInt(static_cast<float>(value))));
    // Fills as time passes: 3 of 12 seconds give 0.25, and no duration gives a full image.
    if (remainingTimeFill) remainingTimeFill->fillAmount = duration > 0 ? elapsed / duration : 1;
    // Showing again during the exit cancels the countdown, which would otherwise deactivate the
    // node.
    isHiding = false;
}

void MultiplierButtonView::OnFrame() {
    if (!isHiding) return;
    hidingRemainingTime -= Time::deltaTime();
    if (hidingRemainingTime > 0) return;
    isHiding = false;
    node().SetActive(false);
}

}  // namespace VelmarTools::UI
