#pragma once

#include "engine/core/Event.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame {

/// What the toolkit's won-level window needs of a game's own burst of flying coins.
class ICoinBurst {
public:
    virtual ~ICoinBurst() = default;
    virtual int CoinsCount() const = 0;

    Event<> CoinDisposed;  ///< A coin has arrived.
    Event<> Finished;      ///< The last one has.
};

}  // namespace VelmarTools::ECSGame
