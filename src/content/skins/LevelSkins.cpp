/*
 * Links the thread, the hand and the background of a level to the chosen skins. Each Follow
 * function adds a setter component and points its skin field at what is to be dressed, and the
 * setter does the rest.
 */
#include "content/skins/LevelSkins.h"

#include "content/levels/Pieces.h"
#include "engine/ui/Image.h"
#include "rewards/skins/BackgroundSkinSetter.h"
#include "rewards/skins/HandSkin.h"
#include "rewards/skins/SkinSetters.h"
#include "sewing/level/SewingManager.h"

namespace Brova::Content {
namespace {

// Leaves the target open: the caller must fill _sprite or _image, whichever draws the hand.
HandSkin& AddHandSkin(Node& node) {
    auto& hand = node.Add<HandSkin>();
    node.Add<HandSkinSetter>().skin = hand;
    return hand;
}

ParticleEmitter& AddStars(Node& background) {
    auto& stars = AddParticles(background, "Stars", {"sparkle"});
    stars.node().setLocalPosition({0, 0, -0.5f});
    stars.playOnEnable = false;
    stars.loop = true;
    stars.rate = 9;
    stars.area = {17, 30};
    stars.speed = 0;
    stars.lifetime = {1.2f, 2.2f};
    stars.size = {0.35f, 0.8f};
    // A star grows from nothing to full size at half its life and shrinks again. As its speed is
    // 0, it twinkles in place.
    stars.sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}};
    stars.colors = {Color::white, Color::FromHex(0xFFE070)};
    return stars;
}

}  // namespace

Material BackgroundMaterial(const std::string& picture) {
    Material material(Material::defaultShader, LoadTexture("ui/" + picture));
    material.blend = BlendMode::Opaque;
    return material;
}

void FollowThreadSkin(SewingManager& manager) {
    manager.node().Add<LineSkinSetter>().skin = manager;
}

void FollowHandSkin(SpriteRenderer& hand) {
    AddHandSkin(hand.node())._sprite = hand;
}

void FollowHandSkin(Image& hand) {
    AddHandSkin(hand.node())._image = hand;
}

// The background must have a parent, since the switching node is added there. Two classes share
// the name BackgroundSkinSetter, so both are qualified: the one in Sewing takes the one in Brova
// as its skin.
void FollowBackgroundSkin(MeshRenderer& background, const std::string& bonusPicture) {
    // Beside the background, whose node it switches.
    Node& node = background.node().parent()->AddChild("BackgroundSkin");
    auto& skin = node.Add<Brova::BackgroundSkinSetter>();
    skin._background = background;
    skin._bonusLevelMaterial = BackgroundMaterial(bonusPicture);
    skin._stars = AddStars(background.node());
    node.Add<Sewing::BackgroundSkinSetter>().skin = skin;
}

}  // namespace Brova::Content
