#pragma once

namespace Engine {}

namespace VelmarTools {
using namespace Engine;
namespace UI {}
namespace ECSGame {}
using namespace UI;
}  // namespace VelmarTools
