#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/Prelude.h"
#include "game/levels/LevelType.h"

// A level as the bake writes it, in world units; docs/levels.md explains the fields.
namespace Brova::Content {

struct PictureDescription {
    std::string sprite;
    Vec4 rect{0};             ///< Left, bottom, right, top.
    std::vector<Vec2> strip;  ///< A triangle strip over its visible pixels.
};

struct HingeDescription {
    std::string part;
    Vec2 position{0};
};

struct PartDescription {
    std::string name;
    Vec2 position{0};
    Vec2 tornPosition{0};
    float tornAngle = 0;
    bool fixed = false;
    bool collides = true;
    std::vector<Vec2> outline;
    std::optional<HingeDescription> hinge;
    PictureDescription torn;
    PictureDescription mended;
    std::optional<PictureDescription> stuffing;
};

enum class HoleRole { Plain, Pair, Fake };

struct HoleDescription {
    std::string name;
    std::string part;
    Vec2 position{0};
    HoleRole role = HoleRole::Plain;
    std::string partner;
};

struct LevelDescription {
    std::string name;
    std::string kind;
    int difficulty = 0;
    float hue = 0;
    float timer = 0;
    float closetScale = 1;
    Vec2 closetOffset{0};

    bool guide = false;
    float thread = 0;
    std::vector<Color> threads;
    float pairGap = 0;
    std::vector<PartDescription> parts;
    std::vector<HoleDescription> holes;
    std::vector<std::string> order;

    PictureDescription picture;
    std::vector<Vec2> stars;

    LevelType type() const;
    /// Null when there is none of that name.
    const PartDescription* FindPart(std::string_view partName) const;
    const HoleDescription* FindHole(std::string_view holeName) const;
    /// Where the hole lies when the level starts.
    Vec2 TornPosition(const HoleDescription& hole) const;
};

/// Its message names the file and the field.
struct LevelError : std::runtime_error {
    LevelError(std::string_view file, std::string_view problem);
};

/// What descriptions call a type of level, such as "sewChain".
std::string_view KindName(LevelType type);

void RegisterLevelTypes();

/// Throws `LevelError` unless a level can be built from the text, which came from `file`.
LevelDescription ReadLevelDescription(std::string_view text, std::string_view file);

}  // namespace Brova::Content
