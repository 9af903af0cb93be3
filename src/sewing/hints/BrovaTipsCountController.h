#pragma once

#include "engine/core/Event.h"
#include "engine/entities/EntityStore.h"
#include "game/Prelude.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace Brova {

/// The saved number of hints that the player holds.
class BrovaTipsCountController : public Controller {
public:
    /// Gives the change that was asked for, not the new count.
    Event<int> AmountChanged;
    /// Not saved; the router clears it on a level with a new index.
    bool TipUsedOnThisLevel = false;

    /// Null in a world without a count.
    Engine::Entity Entity() const;
    int TipsCount() const;
    bool HasTips() const { return TipsCount() > 0; }
    /// Hints cost coins instead of being counted.
    bool PayedHint() const;

    /// False when the hint would be counted and none is left. A forced one is never counted.
    bool UseTip(bool force = false);
    /// The count stays within 0 and 9,999,999.
    void AddTips(int count);
    void SetTipsCount(int count);

    void InitDefault() override;
    void OnInited() override;
};

}  // namespace Brova
