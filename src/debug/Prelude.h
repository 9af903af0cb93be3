#pragma once

#include "game/Prelude.h"

namespace VelmarTools::DebugTools {
using namespace ECSGame;
}

namespace Brova {
using namespace VelmarTools::DebugTools;
}
