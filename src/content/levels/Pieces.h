#pragma once

#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Node.h"
#include "game/Prelude.h"

// The small things that every builder of a level puts together.
namespace Brova::Content {

struct PictureDescription;

inline constexpr Color yarnColor = Color::FromHex(0xF0465C);
inline constexpr Color shadowColor = Color::FromHex(0x4A1F35);

Node& AddAt(Node& parent, std::string name, Vec3 localPosition);

/// A child that shows the picture "ui/sewing/<picture>".
SpriteRenderer& AddSewingSprite(Node& parent, const std::string& picture, float z, float scale = 1);

/// A child with a number or a word in the game's lettering; `size` is in layout units.
WorldText& AddLettering(Node& parent, Vec3 localPosition, float size);

/// A child that emits the given pictures of "ui/particles/", which shrink and fade as they go.
ParticleEmitter& AddParticles(Node& parent, std::string name,
                              std::initializer_list<const char*> pictures);

/// Covers the picture's visible pixels, and little more.
std::shared_ptr<Mesh> PictureMesh(const PictureDescription& picture);

}  // namespace Brova::Content
