#pragma once

#include <cstdint>

namespace VelmarTools::ECSGame {

enum class CurrencyType { Soft, Hard };

struct IsPlayer {
    bool ignored = false;
};

struct PlayerMoney {
    double amount = 0;            ///< May be negative.
    double income = 0;            ///< Estimated, per minute.
    float remainingToUpdate = 0;  ///< Seconds until the next estimate.
};

/// On an entity of its own, with a DurableProcess that bounds it.
struct IncomeMultiplier {
    double multiplier = 0;
};

/// A reward that is paid out in chunks. Its entity's DurableProcess times the current state.
struct MoneySoaking {
    enum class State { Explosion, FirstAddingDelay, AddingMoney };

    State state = State::Explosion;
    CurrencyType currency = CurrencyType::Soft;
    double totalIncome = 0;
    int32_t moneyChunksCompleted = 0;
    bool bonus = false;  ///< Boosted beyond the location's multiplier.
};

}  // namespace VelmarTools::ECSGame
