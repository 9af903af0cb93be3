#pragma once

#include "content/ui/Palette.h"
#include "content/ui/Placement.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"

// Decoration: none of it stops the pointer. Paths are those of assets/ui/README.md.

namespace Brova::Content {

/// At the drawing's own size, unless one is given. An empty path leaves the sprite to a script.
Image& Picture(Parent parent, std::string_view path, Spot spot = {}, Vec2 size = {0, 0});
/// A picture of "icons/", as large as fits a square.
Image& Icon(Parent parent, std::string_view name, Spot spot = {}, float size = 96,
            Color tint = Color::white);
/// One of the white icons on a disc, for ivory.
Image& Medallion(Parent parent, std::string_view icon, Spot spot, float size);
/// A plain shape with round ends, or with round corners.
Image& Pill(Parent parent, Spot spot, Vec2 size, Color color);
Image& Rounded(Parent parent, Spot spot, Vec2 size, Color color);

/// Slowly turning rays in a soft light, to stand behind a prize.
Node& Sunburst(Parent parent, Spot spot, float size, Color color = palette::sun);

/// An emitter that its canvas draws, with pictures of "particles/" that fade as they end.
ParticleEmitter& Particles(Parent parent, Spot spot,
                           std::initializer_list<std::string_view> pictures);
/// Sparkles that keep twinkling in an area.
ParticleEmitter& Twinkles(Parent parent, Spot spot, Vec2 area);
/// One burst of stars and hearts, each time its node is switched on. It starts off.
ParticleEmitter& PrizeBurst(Parent parent, Spot spot, float scale = 1);
/// Confetti that keeps falling over a full-screen parent.
ParticleEmitter& Confetti(Parent screen);

}  // namespace Brova::Content
