#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {
class SewingHole;
class SewingToy;
}  // namespace Sewing

namespace Brova::Content {

struct LevelDescription;

struct BuiltToy {
    Ref<SewingToy> toy;
    std::map<std::string, Ref<SewingHole>> holes;  ///< By name.
};

/// The toy in its mended pose, with the markers of its torn one. Its first hole is the start.
BuiltToy AddToy(Node& level, const LevelDescription& description);

}  // namespace Brova::Content
