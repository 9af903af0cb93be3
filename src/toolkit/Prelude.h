#pragma once

namespace Engine {}

namespace VelmarTools {
using namespace Engine;
namespace UI {}
namespace Ads {}
namespace ECSGame {
namespace Locations {}
using namespace Locations;
}  // namespace ECSGame
using namespace Ads;
using namespace UI;
}  // namespace VelmarTools

namespace DiZador {
using namespace VelmarTools;
}
