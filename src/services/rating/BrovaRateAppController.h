#pragma once

#include "engine/core/Event.h"
#include "game/Prelude.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace Brova {

/// Remembers how often the player was asked for a rating, and whether they went to the store.
class BrovaRateAppController : public Controller {
public:
    Event<> RateShown;

    /// Never shown yet, and the player is one level short of the first ads.
    bool IsRateUsToShow() const;
    /// Counts a showing when one is due.
    bool TryShowRateUs();
    void StateAsShown();
    void NeverShowAgain();

    void InitDefault() override;
    void OnInited() override;
    int updateEvery() const override { return 30; }
};

}  // namespace Brova
