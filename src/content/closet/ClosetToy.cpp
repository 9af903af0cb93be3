// The template of a toy's place on a shelf. Its origin is on the shelf's front edge.

#include "content/closet/ClosetParts.h"
#include "content/levels/Pieces.h"
#include "content/levels/looks/ToyLook.h"
#include "content/ui/Motion.h"
#include "content/ui/Palette.h"
#include "engine/physics/Body3D.h"
#include "rewards/closet/ToysClosetStar.h"
#include "rewards/closet/ToysClosetToy.h"
#include "sewing/buttons/UISpark.h"

namespace Brova::Content {
namespace {

using namespace cupboard;
using Closet::ToysClosetStar;
using Closet::ToysClosetToy;

// Where a toy stands: 2.1 units behind the front edge, on a shelf 5.5 deep.
constexpr Vec3 doily(0, 0, 2.1f);
// The middle of the board's front, which reaches from the shelf's top down to the floor's foot,
// 1.69 units below.
constexpr Vec3 shelfEdge(0, -shelfTop / 2, 0);

// Sets the look that the stars' bursts and the comet's trail share. How many sparkles come, and
// how fast, is left to the caller.
ParticleEmitter& AddSparkles(Node& parent) {
    ParticleEmitter& sparkles = AddParticles(parent, "Sparkles", {"sparkle"});
    sparkles.colors = {palette::sun, Color::white};
    sparkles.lifetime = {0.4f, 0.8f};
    sparkles.size = {0.5f, 1.1f};
    sparkles.spin = {-120, 120};
    sparkles.sortingOrder = effects;
    return sparkles;
}

// The full star is drawn over the empty one and is a little larger, 0.4 against 0.36, so it hides
// it completely once it is shown at full size.
ToysClosetStar& AddStar(Node& row, float x) {
    constexpr float size = 0.4f;
    Node& node = AddAt(row, "Star", {x, 0, 0});
    auto& star = node.Add<ToysClosetStar>();
    star.unactiveStar = AddCutout(node, "icons/star-empty", {0, 0, 0}, trims, size * 0.9f);
    star.activeStar = AddCutout(node, "icons/star", {0, 0, 0}, labels, size);
    star.scale = 2.5f * size;
    star.zOoffset = -4;
    star.alphaEase = Ease::OutCubic;

    star.particles = AddSparkles(node);
    // The burst of 12 waits until it is started, instead of going off whenever the star's node is
    // switched on.
    star.particles->playOnEnable = false;
    star.particles->bursts = {{0, 12}};
    star.particles->speed = {2, 5};
    return star;
}

// The question mark, the dust sheet and the gift stand on the same spot, as separate nodes that
// can be switched one by one. The tag and its number hang on the common parent, so they stay
// whichever cover shows and go when the parent is switched off.
void AddCovers(ToysClosetToy& toy) {
    Node& covers = toy.node().AddChild("Covers");
    toy._lockedParent = covers;

    toy.questionModel = AddCutout(covers, "closet/question", doily, toys).node();
    Sway(*toy.questionModel, 3, 3.2f);

    toy.lockModel = AddCutout(covers, "closet/dust-sheet", doily, toys).node();
    // A child of the sheet, so it comes and goes with it; one order higher, or the sheet could
    // hide it.
    AddCutout(*toy.lockModel, "icons/padlock", {0, 1.45f, 0}, toys + 1, 0.8f);

    // An empty node at the foot with the picture as its child, so that scaling or turning the gift
    // works about the doily.
    toy.giftModel = AddAt(covers, "Gift", doily);
    AddCutout(*toy.giftModel, "icons/gift-box", {0, 2.1f, 0}, toys, 0.82f);

    AddCutout(covers, "closet/tag", shelfEdge, trims);
    WorldText& number = AddLettering(covers, shelfEdge + Vec3(0, 0.05f, 0), 52);
    number.paint = {palette::cocoa, 0.03f};
    number.sortingOrder = labels;
    toy.levelNumber = number;
}

Node& AddVideoBadge(Node& place) {
    Node& badge = AddCutout(place, "controls/badge-green", {2.3f, 0.9f, 0.6f}, badges, 1.3f).node();
    // Shares the badge's order and sits 0.05 nearer the camera, which looks along +z.
    AddCutout(badge, "icons/video", {0, 0.03f, -0.05f}, badges, 0.48f);
    return badge;
}

/// Rays behind the toy, and a trail of sparkles across it.
UISpark& AddCallToAction(Node& place) {
    Node& node = AddAt(place, "Spark", doily + Vec3(0, 2.7f, 0));
    node.SetActive(false);
    // The order `glows` puts the rays behind the miniature, while the comet's sparkles use
    // `effects` and pass in front of it.
    MeshRenderer& rays = AddCutout(node, "controls/rays", {0, 0, 0.3f}, glows, 0.52f);
    rays.material.setColor(Color::FromHex(0xFFC23E));
    Spin(rays, -20);

    auto& spark = node.Add<UISpark>();
    spark._moveParent = AddAt(node, "Comet", {-1.6f, -1.8f, -0.3f});
    spark._moveParent->setLocalEuler({0, 0, 50});
    spark._distance = 5;
    spark._duration = spark._delay = 1.2f;
    spark._loop = true;

    ParticleEmitter& trail = AddSparkles(*spark._moveParent);
    // In world space the sparkles stay where they were born while the comet moves on, and that is
    // what draws the trail.
    trail.loop = trail.worldSpace = true;
    trail.rate = 12;
    trail.radius = 0.8f;
    trail.speed = {0.2f, 0.8f};
    return spark;
}

// The three bounce scales run 1.15, 0.93, 1, in 0.3 + 0.14 + 0.14 = 0.58 seconds. The last must
// stay 1, or the toy would not come back to its own size.
void TuneMotion(ToysClosetToy& toy) {
    toy.bounce1Scale = 1.15f;
    toy.bounce1Duration = 0.3f;
    toy.bounce1Ease = Ease::OutQuad;
    toy.bounce2Scale = 0.93f;
    toy.bounce3Scale = 1;
    toy.bounce2Duration = toy.bounce3Duration = 0.14f;
    toy.bounce2Ease = toy.bounce3Ease = Ease::InOutSine;

    toy.shakeDuration = 0.8f;
    toy.shakeStrength = 10;
    toy.shakeVibrato = 9;
    toy.shakeRandom = 30;
    toy.shakeFadeOut = true;
}

}  // namespace

// Builds one place, half a floor wide. Its box spans 3.475 units to either side; with places at x
// = -3.475 and 3.475, two boxes meet at the middle and fill the 13.9 units without overlap. In
// height the box runs from the floor's foot to its top.
ToysClosetToy& BuildClosetToy() {
    Node& node = Node::CreateTemplate("Toy");
    node.layer = layer;
    // Flat in the front, where it covers just what the player sees of the place.
    node.Add<Collider3D>().box = Bounds::FromMinMax({-innerWidth / 4, -shelfTop, 0},
                                                    {innerWidth / 4, floorHeight - shelfTop, 0.1f});

    auto& toy = node.Add<ToysClosetToy>();
    toy.toyContainer = AddAt(node, "Miniature", doily - Vec3(0, 0.15f, 0));
    toy.maxSize = {6.1f, 6.1f};
    // Miniatures count up from 4 and badges start at 100, so up to 96 meshes stay below the badge.
    toy.miniatureOrder = toys;
    toy.incompleteMaterial = Material("Closet/Faded");
    // Lets the closet's code show a mended toy without knowing ToyLook. The copy must carry that
    // component.
    toy.showMended = [](Node& copy) { copy.Get<ToyLook>().SetMended(1); };
    TuneMotion(toy);

    AddCovers(toy);
    toy.adIcon = AddVideoBadge(node);
    toy.uiSpark = AddCallToAction(node);
    toy._starsParent = AddAt(node, "Stars", shelfEdge);
    for (int i = 0; i < ToysClosetToy::maxStars; ++i) {
        // Indices 0, 1 and 2 land at -1.6, 0 and 1.6. The offset of 1 centres a row of three;
        // another `maxStars` needs another offset.
        toy.stars[i] = AddStar(*toy._starsParent, 1.6f * float(i - 1));
    }
    return toy;
}

}  // namespace Brova::Content
