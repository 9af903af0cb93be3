#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "sewing/thread/LineSkin.h"

namespace Sewing {
class StarChainLinePainter;
}

// The stitch templates. Each lasts for the run; `length` is the longest stitch, in world units.
namespace Brova::Content {

inline constexpr float yarnWidth = 0.28f;

enum class ThreadKind { Plain, Gold, SpiderWeb, Rainbow, Laser };

struct ThreadLook {
    std::string picture = "red";  ///< Of "ui/sewing/thread-<picture>".
    ThreadKind kind = ThreadKind::Plain;
    float width = yarnWidth;  ///< World units.
    Color headColor;

    /// Texture repeats per unit of thread.
    float tiling() const;
};

/// For `SewingManager::SetSkin`. A look that needs a template of its own builds a new one.
LineSkin BuildLineSkin(const ThreadLook& look);

Material YarnMaterial();
/// Pale yarn, made to be tinted.
Material UndyedMaterial();

/// With `dyes`, a level's stitches are of undyed yarn and take those colours in turn.
SewingLinePainter& BuildYarnStitch(float length, const std::vector<Color>& dyes);
SewingLinePainter& BuildSewChainStitch(float length);
StarChainLinePainter& BuildStarChainStitch(float length);

}  // namespace Brova::Content
