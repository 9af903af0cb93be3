#pragma once

#include "game/Prelude.h"
#include "toolkit/ECSGame/money/PlayerMoneyView.h"

namespace Brova {

/// The coin counter. It jumps to each new amount: the flying coins do the counting up.
class BrovaMoneyView : public PlayerMoneyView {
public:
    /// Does nothing in a scene without a counter.
    static void SetVisible(bool visible);

protected:
    void OnFirstFrame() override;
    void OnFrame() override {}

private:
    void ShowRealValue();
};

}  // namespace Brova
