#pragma once

#include <string>

#include "content/Prelude.h"
#include "engine/render/Material.h"

namespace Engine {
class Image;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Sewing {
class SewingManager;
}

// Makes the pieces of a level or a screen wear the skins that the player has chosen.
namespace Brova::Content {

/// `picture` is a path under "ui/".
Material BackgroundMaterial(const std::string& picture);

void FollowThreadSkin(SewingManager& manager);
void FollowHandSkin(SpriteRenderer& hand);
void FollowHandSkin(Image& hand);
/// On a bonus level it shows `bonusPicture` instead, under twinkling stars.
void FollowBackgroundSkin(MeshRenderer& background, const std::string& bonusPicture);

}  // namespace Brova::Content
