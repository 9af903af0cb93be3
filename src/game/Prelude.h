#pragma once

#include "toolkit/Prelude.h"

// The game's scripts, in all five of their folders, see the engine and the toolkit unqualified.

namespace Brova {
using namespace VelmarTools;
using namespace VelmarTools::ECSGame;
namespace UI {}
using namespace UI;
}  // namespace Brova

namespace Line {
using namespace VelmarTools;
}

namespace Sewing {
using namespace Brova;
using namespace Line;
}  // namespace Sewing

namespace Tackline {
using namespace Sewing;
}

namespace Brova {
using namespace Sewing;
}
