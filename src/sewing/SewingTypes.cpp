/*
 * Registers the sewing game's settings with the engine's type system: GameConfig through its own
 * RegisterType, and the two outline colours of GameSettings here.
 */
#include "sewing/SewingTypes.h"

#include "engine/types/TypeBuilder.h"
#include "game/GameConfig.h"
#include "sewing/toy/GameSettings.h"

namespace Sewing {

void RegisterSewingTypes() {
    GameConfig::RegisterType();
    RegisterClass<GameSettings>("Sewing.GameSettings")
        .Field("wrongPartOutlineColor", &GameSettings::wrongPartOutlineColor)
        .Field("rightPartOutlineColor", &GameSettings::rightPartOutlineColor);
}

}  // namespace Sewing
