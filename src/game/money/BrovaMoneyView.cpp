/*
 * Redraws the counter on its first frame, on each change of the amount and when the world is
 * ready.
 */
#include "game/money/BrovaMoneyView.h"

#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyController.h"

namespace Brova {

void BrovaMoneyView::SetVisible(bool visible) {
    if (instance) instance->node().SetActive(visible);
}

void BrovaMoneyView::OnFirstFrame() {
    ShowRealValue();
    BrovaRoot& root = *BrovaRoot::instance;
    // The event's amount is ignored; `ShowRealValue` reads the value itself, so all three paths
    // show the same number.
    root.money->AmountChanged.Subscribe(*this, [this](int) { ShowRealValue(); });
    root.onWorldInited.Subscribe(*this, &BrovaMoneyView::ShowRealValue);
}

void BrovaMoneyView::ShowRealValue() {
    Show(realValue());
}

}  // namespace Brova
