#pragma once

namespace Engine {}

namespace Platform {
using namespace Engine;
}
