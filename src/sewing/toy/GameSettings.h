#pragma once

#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace Sewing {

class GameSettings : public SettingsScriptable<GameSettings> {
public:
    Color wrongPartOutlineColor{1, 0.25f, 0.4f, 0};
    Color rightPartOutlineColor{1, 0.25f, 0.4f, 0};
};

}  // namespace Sewing
