/*
 * Makes the pictures and particle emitters that decorate the other pieces. Picture is the base of
 * the still ones: it loads the sprite, makes the box and lets the pointer through, and the shapes
 * set sizes and colours on top. Particles plays the same part for emitters, and the effects fill
 * in its settings. The live component is returned in most cases, so a caller can change it
 * further.
 */
#include "content/ui/Pictures.h"

#include <fmt/format.h>

#include "content/ui/Motion.h"
#include "engine/render/Sprite.h"

namespace Brova::Content {

Image& Picture(Parent parent, std::string_view path, Spot spot, Vec2 size) {
    const auto sprite = path.empty() ? nullptr : LoadSprite(fmt::format("ui/{}", path));
    // A size of 0 x 0 stands for the sprite's own. With an empty path there is no sprite to ask,
    // so the box stays at 0 x 0 unless a size is given.
    if (sprite && size == Vec2(0)) size = sprite->size;

    // The node is named after the last part of the path: "controls/pill" gives "pill". Without a
    // slash, rfind returns npos, and adding 1 wraps to 0, which keeps the whole path.
    auto& image =
        Box(parent, path.empty() ? "Picture" : std::string(path.substr(path.rfind('/') + 1)), spot,
            size)
            .Add<Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

Image& Icon(Parent parent, std::string_view name, Spot spot, float size, Color tint) {
    Image& icon =
        Picture(parent, name.empty() ? "" : fmt::format("icons/{}", name), spot, Vec2(size));
    icon.keepAspect = true;
    icon.color = tint;
    return icon;
}

Image& Medallion(Parent parent, std::string_view icon, Spot spot, float size) {
    Image& rim = Picture(parent, "controls/circle", spot, Vec2(size));
    rim.color = palette::deepTeal;
    // The disc is smaller than the rim and slightly raised, so the rim looks thicker below. At a
    // size of 100 it shows 3.5 at the top and 6.5 at the bottom.
    Image& disc = Picture(rim, "controls/circle", Center(0, size * 0.015f), Vec2(size * 0.9f));
    disc.color = palette::teal;
    Icon(disc, icon, {}, size * 0.64f);
    return rim;
}

Image& Pill(Parent parent, Spot spot, Vec2 size, Color color) {
    constexpr float drawnHeight = 64;
    Image& pill = Picture(parent, "controls/pill", spot, size);
    // Scales the pattern with the height, so that the round ends suit pills of other heights: 52
    // gives 52 / 64 = 0.8125.
    pill.patternScale = size.y / drawnHeight;
    pill.color = color;
    return pill;
}

Image& Rounded(Parent parent, Spot spot, Vec2 size, Color color) {
    Image& shape = Picture(parent, "controls/rounded", spot, size);
    shape.color = color;
    return shape;
}

Node& Sunburst(Parent parent, Spot spot, float size, Color color) {
    Node& burst = Box(parent, "Sunburst", spot);
    Picture(burst, "controls/glow", {}, Vec2(size * 0.9f)).color = color.WithAlpha(color.a * 0.5f);
    Image& rays = Picture(burst, "controls/rays", {}, Vec2(size));
    rays.color = color;
    // Only the rays turn, once in 36 s; the glow behind them stays still.
    Spin(rays, -10);
    return burst;
}

ParticleEmitter& Particles(Parent parent, Spot spot,
                           std::initializer_list<std::string_view> pictures) {
    auto& emitter = Box(parent, "Particles", spot).Add<ParticleEmitter>();
    emitter.stage = RenderStage::Manual;
    // Keeps the particles moving while game time is slowed or stopped.
    emitter.unscaledTime = true;
    // Opaque for the first 70% of the life, then fading to nothing.
    emitter.alphaOverLife = {{0, 1}, {0.7f, 1}, {1, 0}};
    for (const std::string_view picture : pictures) {
        emitter.sprites.push_back(LoadSprite(fmt::format("ui/particles/{}", picture)));
    }
    return emitter;
}

ParticleEmitter& Twinkles(Parent parent, Spot spot, Vec2 area) {
    ParticleEmitter& emitter = Particles(parent, spot, {"sparkle"});
    emitter.loop = true;
    // With lives of 0.9 to 1.5 s, four a second keep about five sparkles in view.
    emitter.rate = 4;
    emitter.area = area;
    emitter.speed = 0;
    emitter.lifetime = {0.9f, 1.5f};
    emitter.size = {36, 68};
    // Growing from nothing and shrinking back keeps the sparkles from popping in and out.
    emitter.sizeOverLife = {{0, 0}, {0.5f, 1}, {1, 0}};
    emitter.startColor = palette::gold.face;
    return emitter;
}

ParticleEmitter& PrizeBurst(Parent parent, Spot spot, float scale) {
    ParticleEmitter& emitter = Particles(parent, spot, {"sparkle", "star", "heart", "confetti"});
    emitter.bursts = {{0, 40}};
    emitter.radius = 120;
    emitter.speed = {1100, 2300};
    emitter.limitVelocity = true;
    emitter.gravity = {0, -400, 0};
    emitter.lifetime = {0.7f, 1.3f};
    emitter.size = {44, 84};
    emitter.spin = {-200, 200};
    emitter.colors = {palette::sun, palette::gold.face, palette::pink.face, palette::blue.face};
    // Scales the whole node, so the numbers above stay those of a burst at scale 1.
    emitter.node().setLocalScale(scale);
    emitter.node().SetActive(false);
    return emitter;
}

ParticleEmitter& Confetti(Parent screen) {
    ParticleEmitter& emitter =
        Particles(screen, Center(0, 200), {"confetti", "confetti", "heart", "button"});
    emitter.loop = true;
    emitter.duration = 3;
    // At an average life of 3.5 s this keeps about 49 pieces in the air, besides those of the
    // burst.
    emitter.rate = 14;
    emitter.bursts = {{0, 30}};
    emitter.area = {1080, 2500};
    emitter.direction = -90;
    emitter.spread = 24;
    emitter.speed = {90, 240};
    emitter.lifetime = {2.5f, 4.5f};
    // The pieces grow in during the first 12% of their life and then keep their size; their end is
    // softened by the fade from Particles.
    emitter.sizeOverLife = {{0, 0}, {0.12f, 1}, {1, 1}};
    emitter.size = {34, 56};
    emitter.rotation = {0, 360};
    emitter.spin = {-140, 140};
    emitter.colors = {palette::pink.face, palette::blue.face, palette::green.face, palette::sun,
                      palette::plum.face};
    return emitter;
}

}  // namespace Brova::Content
