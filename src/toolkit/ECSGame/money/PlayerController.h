/*
 * Provides the one entity marked IsPlayer, which a new game creates here and to which
 * PlayerMoneyController attaches the money.
 */
#pragma once

#include "toolkit/ECSGame/components/MoneyComponents.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace VelmarTools::ECSGame {

class PlayerController : public Controller {
public:
    static Entity entity() { return ECSUtils::GetSingleEntity<IsPlayer>(); }

    void InitDefault() override { ECSUtils::CreateEntity(IsPlayer{}); }
    void CheckLoadedWorld() override { entity(); }
};

}  // namespace VelmarTools::ECSGame
