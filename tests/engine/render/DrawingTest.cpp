/*
 * Checks what the renderers and the batcher put on the screen, from sprites, lines, meshes,
 * particles and text to overlays, clips and pictures loaded from files. The tests build a scene in
 * the fixture's picture, capture it and compare pixels, either with values worked out by hand or
 * with a second image made in a simpler way. World positions are sampled at 10 pixels to a unit
 * around pixel 150, while overlays draw in pixels. Changes to a renderer, its material or its
 * sprite show in the next capture, which lets a test alter one property at a time.
 */
#include "Picture.h"

#include <stb/stb_image.h>
#include <glm/gtc/matrix_transform.hpp>

#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Overlay.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/PointLight.h"
#include "engine/render/WorldText.h"

namespace Engine {
namespace {

using DrawingTest = PictureTest;

TEST_F(DrawingTest, SpritesTurnAboutTheirPivotFlipAndKeepTheirBorders) {
    auto& square = PutSquare({0, 0, 0}, 4, Color::white);
    square.sprite->texture = TwoHalves();
    // With the pivot in the middle of the left side, the square spans x from 0 to 4, and a flip
    // mirrors it about the pivot to -4 to 0.
    square.sprite->pivot = {0, 0.5f};
    EXPECT_THAT(At(1, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(3, 0), IsRgb(0, 0, 255));
    square.flipX = true;
    EXPECT_THAT(At(-1, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(-3, 0), IsRgb(0, 0, 255));

    // The leftmost 3 of 4 units keep their size while the rest stretches. The colours therefore
    // still meet 2 units from the pivot; plain stretching to 14 would move that to 7 and make -3
    // red. The flip carries the border to the right.
    square.sprite->slice.left = 3 * layoutUnitsPerWorldUnit;
    square.size = Vec2(14, 4);
    EXPECT_THAT(At(-1, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(-3, 0), IsRgb(0, 0, 255));
    EXPECT_THAT(At(-13, 0), IsRgb(0, 0, 255));
}

TEST_F(DrawingTest, HiddenColoursNeverBleedAndFineDetailAveragesOut) {
    Bitmap stripes(255, 255, {0, 255, 0, 0});
    // The width is odd, so every second pixel forms a chequerboard: opaque red beside green that
    // is fully transparent.
    for (size_t i = 0; i < stripes.pixels().size(); i += 2) stripes.pixels()[i] = {255, 0, 0, 255};
    PutSquare({0, 0, 0}, 3, Color::white).sprite->texture = std::make_shared<Texture>(stripes);
    // 255 texels fall on 30 pixels, so a pixel averages many of them. Half the coverage is red,
    // hence 128; averaging colours without weighing them by alpha would let the hidden green
    // through.
    EXPECT_THAT(At(0.3f, 0.7f), IsRgb(128, 0, 0));
}

TEST_F(DrawingTest, APrefetchedPictureLooksAsIfReadWhenDrawn) {
    const std::string file = "ui/backgrounds/loading.webp";  // Large, so halved on this screen.
    auto& square = PutSquare({0, 0, 0}, 20, Color::white);
    const auto draw = [&] {
        // A new texture each time, so that a capture cannot reuse what an earlier one has loaded.
        square.sprite->texture = std::make_shared<Texture>(file);
        return Capture();
    };
    const Bitmap read = draw();
    for (const int screenWidth : {300, 1080}) {  // As this screen wants it, and at full size.
        PrefetchPictures(std::span(&file, 1), screenWidth);
        // Compared exactly, so the prefetched picture has to be scaled down just as one read on
        // drawing is.
        EXPECT_TRUE(std::ranges::equal(read.pixels(), draw().pixels())) << screenWidth;
    }
}

TEST_F(DrawingTest, LeavingOutBlendingNeverChangesThePicture) {
    camera->backgroundColor = Color::green;
    auto& shortcut = PutSquare({0, 0, 0}, 20, Color::white);
    for (const auto& [inside, outside] :
         {std::pair<uint8_t, uint8_t>{255, 90}, {0, 200}, {255, 255}}) {
        Bitmap pixels(128, 128, {255, 0, 0, outside});
        // The block covers columns 8 to 87 and rows 35 to 114, off centre both ways, so that
        // treating a mirrored or shifted area as opaque or empty would show.
        for (int i = 0; i < 80 * 80; ++i) pixels.at(8 + i % 80, 35 + i / 80).a = inside;
        shortcut.sprite->texture = std::make_shared<Texture>(pixels);
        for (const float alpha : {1.0f, 0.5f}) {
            // At half alpha even opaque pixels must blend with the green behind them.
            shortcut.color.a = alpha;
            shortcut.material = Material();
            const Bitmap fast = Capture();
            shortcut.material = Material("Sewing/Thread");  // Looks the same, with no shortcuts.
            EXPECT_TRUE(std::ranges::equal(fast.pixels(), Capture().pixels(),
                                           [](Pixel a, Pixel b) {
                                               // A difference of 2 allows for rounding between the
                                               // two shaders. Blue is left out because neither the
                                               // picture nor the background has any.
                                               return std::abs(a.r - b.r) <= 2 &&
                                                      std::abs(a.g - b.g) <= 2;
                                           }))
                << +inside << ' ' << +outside << ' ' << alpha;
        }
    }
}

TEST_F(DrawingTest, AnOpaqueCoverOutsideTheDepthRangeHidesNothing) {
    // A level's backdrop that a close-up camera leaves out by its far plane, and a veil before the
    // near plane: neither may stand in for the clear or for what was drawn before it.
    camera->backgroundColor = Color::green;
    // From z = -10 the far plane lies at z = 5, so a cover at 6 is just behind it and one at -9.9
    // is only 0.1 from the camera.
    camera->farClip = 15;
    PutSquare({0, 0, 0}, 4, Color::blue);
    auto& cover = PutSquare({0, 0, 0}, 40, Color::red);
    cover.sortingOrder = 1;
    for (const float z : {6.f, -9.9f}) {
        cover.node().setPosition({0, 0, z});
        EXPECT_THAT(At(0, 0), IsRgb(0, 0, 255)) << z;
        EXPECT_THAT(At(10, 10), IsRgb(0, 255, 0)) << z;
    }
    // Within the range the same cover does hide the rest, which shows that the loop did not pass
    // for some other reason.
    cover.node().setPosition({0, 0, 1});
    EXPECT_THAT(At(10, 10), IsRgb(255, 0, 0));
}

TEST_F(DrawingTest, ClipsNestAndEndWithAnOverlayThatThrows) {
    AddOverlay(*camera, 1, [](Batcher& batcher) { batcher.DrawRect({0, 0, 20, 20}, Color::blue); });
    AddOverlay(*camera, 0, [](Batcher& batcher) {
        batcher.PushClip({100, 100, 100, 100});
        batcher.DrawRect({0, 0, 300, 300}, Color::red);
        // Clips intersect: 150 to 450 within 100 to 200 leaves columns 150 to 199, so green starts
        // at 150 and nothing is drawn at 200.
        batcher.PushClip({150, 0, 300, 300});
        batcher.DrawRect({0, 0, 300, 300}, Color::green);
        batcher.PopClip();
        // Thrown while the outer clip is still pushed, to see that it ends with this overlay.
        throw std::runtime_error("torn");
    });
    const Bitmap picture = Capture();
    EXPECT_EQ(game.log.TakeErrors("torn"), 1);
    EXPECT_THAT(picture.at(149, 150), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(150, 150), IsRgb(0, 255, 0));
    EXPECT_THAT(picture.at(200, 150), IsRgb(0, 0, 0));
    // Outside the clip from 100 to 200, so blue appears here only if that clip did not carry over
    // to the other overlay.
    EXPECT_THAT(picture.at(10, 10), IsRgb(0, 0, 255));
}

// Red rectangles share a draw call, blue ones have a texture of their own: each red one that
// overlaps a blue one drawn before it must still come out on top.
TEST_F(DrawingTest, DrawsThatShareACallKeepTheirOrderWhereTheyOverlap) {
    const auto white = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    AddOverlay(*camera, 0, [white](Batcher& batcher) {
        batcher.DrawRect({0, 0, 50, 50}, Color::red);
        batcher.DrawRect({100, 0, 100, 50}, Color::blue, white.get());
        batcher.DrawRect({150, 0, 100, 50}, Color::red);
        // The harder row: blue lies over the first red and under the last. One call for both reds
        // would be wrong here whether it came before or after the blue one.
        batcher.DrawRect({0, 200, 60, 50}, Color::red);
        batcher.DrawRect({40, 200, 80, 50}, Color::blue, white.get());
        batcher.DrawRect({100, 200, 60, 50}, Color::red);
    });
    const Bitmap picture = Capture();
    for (const auto& [x, y, isRed] : {std::tuple{25, 25, true},
                                      {125, 25, false},
                                      {175, 25, true},
                                      {20, 225, true},
                                      {50, 225, false},
                                      {110, 225, true}}) {
        EXPECT_THAT(picture.at(x, y), isRed ? IsRgb(255, 0, 0) : IsRgb(0, 0, 255)) << x << ' ' << y;
    }
}

TEST_F(DrawingTest, RenderersDrawnInAViewAreMovedScaledAndTintedTillItEnds) {
    auto& square = PutSquare({}, 2, Color::white);
    auto& line = Put<LineRenderer>({});
    line.points = {{-1, 0, 0}, {1, 0, 0}};
    line.widthCurve = Curve::Constant(0.2f);
    // Keeps the cameras from drawing these by themselves. The white square would otherwise cover
    // pixels 140 to 160 and spoil the sample at (152, 153).
    square.stage = line.stage = RenderStage::Manual;
    AddOverlay(*camera, 0, [&](Batcher& batcher) {
        batcher.SetTransform(glm::translate(Mat4(1), Vec3(100, 100, 0)));
        {
            // A view lasts as long as its object, so the braces end both, the inner one first.
            // Square coordinates become 100 + 10 * x: the square spans pixels 90 to 110.
            const Batcher::View view(batcher, glm::scale(Mat4(1), Vec3(10)), Color::red);
            square.Draw(batcher);
            // Applied within the outer view: the origin goes to (100 + 10 * 10, 100 + 5 * 10) =
            // (200, 150), and the scale is 10 * 5 = 50. The tints multiply to red at half alpha.
            const Mat4 aside = glm::scale(glm::translate(Mat4(1), Vec3(10, 5, 0)), Vec3(5));
            const Batcher::View inner(batcher, aside, Color::white.WithAlpha(0.5f));
            line.Draw(batcher);
        }
        // Back to the plain transform and no tint: the corner is at (100, 50), and the colour is
        // pure blue.
        batcher.DrawRect({0, -50, 10, 10}, Color::blue);
    });
    const Bitmap picture = Capture();
    EXPECT_THAT(picture.at(91, 109), IsRgb(255, 0, 0));
    EXPECT_THAT(picture.at(88, 100), IsRgb(0, 0, 0));
    // 50 pixels to a unit, and its edge as sharp as ever.
    EXPECT_THAT(picture.at(152, 153), IsRgb(128, 0, 0));
    // The line is 0.2 * 50 = 10 pixels wide, so its edge lies at 155 and 158 is outside.
    EXPECT_THAT(picture.at(200, 158), IsRgb(0, 0, 0));
    EXPECT_THAT(picture.at(105, 55), IsRgb(0, 0, 255));
}

// A lit square under a light, over a wide one; and what the portrait camera must leave out: a
// square beyond its far clip and one on a layer that it does not see.
TEST_F(DrawingTest, ACameraDrawnIntoARectangleShowsWhatItSeesThereAlone) {
    auto& lit = Put<MeshRenderer>({50, 0, 0});
    lit.mesh = Mesh::Quad(Rect{-1, -1, 2, 2});
    lit.material =
        Material("Sewing/Toy", std::make_shared<Texture>(Bitmap(1, 1, {50, 100, 100, 200})));
    // Lit and translucent over blue, so the rectangle has to get both the light and the blending
    // right.
    lit.material.lit = true;
    PutSquare({50, 0, 1}, 10, Color::blue);
    PutSquare({50.5f, 0, 20}, 1, Color::red).sortingOrder = 1;
    PutSquare({49.5f, 0, -1}, 1, Color::green).node().layer = 3;
    auto& light = Put<PointLight>({51, 0.5f, -1});
    light.color = Color::red;
    light.range = 3;
    light.intensity = 2;

    auto& portrait = Put<Camera>({50, 0, -10});
    portrait.isMain = false;
    portrait.layerMask = ~(1u << 3);
    portrait.farClip = 15;
    portrait.orthographicSize = 2;
    // Disabled, the portrait camera does not draw in the frame by itself, yet DrawInto must still
    // work.
    portrait.setEnabled(false);

    // Seen by the screen's camera as it should come out: a rectangle of 200 pixels shows 4 units.
    camera->node().setPosition({50, 0, -10});
    camera->layerMask = portrait.layerMask;
    camera->farClip = portrait.farClip;
    // 6 units over 300 pixels is 50 pixels to a unit, the same as the portrait's 4 units over 200.
    // The two images can then be compared pixel by pixel.
    camera->orthographicSize = 3;
    const Bitmap expected = Capture();

    // Back at the origin the camera sees 15 units to either side, so nothing near x = 50 reaches
    // the screen except through the portrait.
    camera->node().setPosition({0, 0, -10});
    camera->layerMask = ~0u;
    camera->farClip = 1000;
    camera->orthographicSize = 15;
    AddOverlay(*camera, 0, [&](Batcher& batcher) {
        batcher.SetTransform(glm::translate(Mat4(1), Vec3(25, -25, 0)));
        // The transform moves the rectangle to (50, 50), which centres it on pixel 150 just as in
        // the expected picture. It has to apply to the portrait's whole content.
        portrait.DrawInto(batcher, {25, 75, 200, 200});
    });
    const Bitmap picture = Capture();
    // The light stands over pixel (200, 175). If its effect were missing from the expected
    // picture, a portrait without lights would pass as well.
    EXPECT_GT(expected.at(195, 175).r, expected.at(105, 105).r + 40);  // The light shows.
    for (int y = 0; y < 300; y += 7) {
        for (int x = 0; x < 300; x += 7) {
            const bool inside = x >= 50 && x < 250 && y >= 50 && y < 250;
            const Pixel want = inside ? expected.at(x, y) : Pixel{0, 0, 0, 255};
            EXPECT_THAT(picture.at(x, y), IsRgb(want.r, want.g, want.b)) << x << ' ' << y;
        }
    }
}

TEST_F(DrawingTest, LinesHaveRoundEndsAndJoinsAndFollowTheirWidths) {
    auto& line = Put<LineRenderer>({0, 5, 0});
    // Points are taken as world positions at first, so the node's height of 5 has no effect. The
    // repeated corner has no direction of its own and must not break the join.
    line.points = {{-10, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, -10, 0}};
    line.setStartWidth(4);
    line.setEndWidth(4);
    for (const Vec2& inside :
         {Vec2(-5, 1.8f), Vec2(-11.8f, 0), Vec2(1.2f, 1.2f), Vec2(0, -11.8f)}) {
        EXPECT_THAT(At(inside.x, inside.y), IsRgb(255, 255, 255));
    }
    // A square cap would fill (-11.8, 1.8), which is 2.5 from the end, and a pointed join would
    // fill (1.7, 1.7), which is 2.4 from the corner.
    for (const Vec2& outside : {Vec2(-5, 2.2f), Vec2(-11.8f, 1.8f), Vec2(1.7f, 1.7f)}) {
        EXPECT_THAT(At(outside.x, outside.y), IsRgb(0, 0, 0));
    }
    line.setEndWidth(0.4f);
    // The node's height now counts, so the downward part ends at y = -5 instead of -10. Near that
    // end the width has shrunk from 4 to about 0.5, which leaves x = 1 empty.
    line.useWorldSpace = false;
    EXPECT_THAT(At(0, -4.5f), IsRgb(255, 255, 255));
    EXPECT_THAT(At(1, -4.5f), IsRgb(0, 0, 0));
    EXPECT_THAT(At(0, -8), IsRgb(0, 0, 0));

    // A line with no length draws nothing, not even its round ends.
    line.points = {{1, 1, 0}, {1, 1, 0}};
    EXPECT_THAT(At(1, 6), IsRgb(0, 0, 0));
}

TEST_F(DrawingTest, AThreadTilesScrollsAndFadesByItsOwnMaterial) {
    auto& line = Put<LineRenderer>({});
    line.points = {{-8, 0, 0}, {8, 0, 0}};
    line.widthCurve = Curve::Constant(2);
    line.material = Material("Sewing/Thread", TwoHalves(TextureWrap::Repeat));
    // Two repeats over 16 units give 8 each: red from 0 to 4 and blue from 4 to 8. An offset of
    // half a repeat swaps them.
    line.material.setMainTextureScale({2, 1});
    auto& copy = Instantiate(line, Vec3(0, 5, 0), noRotation);
    // With world positions the copy would ignore its node and fall on top of the original at y =
    // 0.
    copy.useWorldSpace = false;
    line.material.setMainTextureOffset({0.5f, 1});
    // Unlike the copy only in its offset, so that the two may share a draw call.
    Instantiate(line, Vec3(0, -5, 0), noRotation).useWorldSpace = false;
    // Set after both copies were made, so they must stay at full alpha: a change to one line's
    // material may not reach the others. The original shows blue at half strength, 128.
    line.material.SetFloat("_Alpha", 0.5f);
    EXPECT_THAT(At(2, 5), IsRgb(255, 0, 0));
    EXPECT_THAT(At(6, 5), IsRgb(0, 0, 255));
    EXPECT_THAT(At(2, 0), IsRgb(0, 0, 128));
    EXPECT_THAT(At(2, -5), IsRgb(0, 0, 255));
    EXPECT_THAT(At(6, -5), IsRgb(255, 0, 0));
}

TEST_F(DrawingTest, ShadersObeyTheirProperties) {
    auto& quad = Put<MeshRenderer>({});
    quad.mesh = Mesh::Quad(Rect{-5, -5, 10, 10});
    quad.material = Material("Sewing/Toy", TwoHalves());
    EXPECT_THAT(At(-3, 0), IsRgb(255, 0, 0));
    // A third of the colour circle turns red into green.
    quad.material.SetFloat("_Hue", 1.0f / 3);
    EXPECT_THAT(At(-3, 0), IsRgb(0, 255, 0));

    quad.material = Material("Sewing/Needle");
    // Cuts away 0.3 of the height of 10 from the bottom, up to y = -2. Inverted, it cuts the same
    // amount from the top, down to y = 2.
    quad.material.SetFloat("_Cutout", 0.3f);
    EXPECT_THAT(At(0, -2.3f), IsRgb(0, 0, 0));
    EXPECT_THAT(At(0, -1.7f), IsRgb(255, 255, 255));
    quad.material.SetFloat("_IsInverted", 1);
    EXPECT_THAT(At(0, 2.3f), IsRgb(0, 0, 0));
    EXPECT_THAT(At(0, -2.3f), IsRgb(255, 255, 255));

    quad.material = Material("Sewing/Laser");
    quad.material.SetTexture("_SecondTex", TwoHalves(TextureWrap::Repeat));
    // x = -3 is 0.2 across the quad; with the offset it reads the second texture at 0.7, in its
    // blue half.
    quad.material.SetTextureOffset("_SecondTex", {0.5f, 0});
    EXPECT_THAT(At(-3, 0), IsRgb(0, 0, 255));

    quad.material = Material("Sewing/Rainbow");
    quad.material.SetColor("_DottedLineColor", Color::green);
    quad.material.SetFloat("_DottedLine", 1);
    quad.material.SetFloat("_DotOffset", 0.25f);
    EXPECT_THAT(At(-2.5f, 0), IsRgb(0, 255, 0));

    quad.material = Material("Unknown");
    // Two frames but one error: an unknown shader is reported once, not in each frame.
    Capture();
    Capture();
    EXPECT_EQ(game.log.TakeErrors("Unknown"), 1);
}

TEST_F(DrawingTest, ParticlesShowTheirSpriteOrMeshInTheirColour) {
    auto& emitter = Put<ParticleEmitter>({5, 0, 0});
    emitter.particles = {{.position = {0, 5, 0}, .size = 4, .color = Color::gray}};
    emitter.mesh = Mesh::Quad(Rect{0, 0, 1, 1});
    // The particle's position is relative to the emitter, which puts it at (5, 5). The mesh starts
    // at its own corner, so at size 4 it covers 5 to 9.
    EXPECT_THAT(At(8.5f, 8.5f), IsRgb(128, 128, 128));
    emitter.sprites = {std::make_shared<Sprite>(Sprite{.texture = TwoHalves(), .size = {2, 1}})};
    // A 2 by 1 sprite fits its longer side to the size: 4 wide and 2 high about (5, 5), so it
    // spans x from 3 to 7 and y from 4 to 6. Gray halves its red.
    EXPECT_THAT(At(4, 5), IsRgb(128, 0, 0));
    EXPECT_THAT(At(4, 6.5f), IsRgb(0, 0, 0));
}

TEST_F(DrawingTest, TextHasAFaceAnOutlineAndALipBelowAlsoAfterARelaunch) {
    for (int run = 0; run < 2; ++run) {
        auto& text = Put<WorldText>({});
        // The tag overrides the white face colour of the paint but leaves the blue outline alone.
        text.text = "<color=red>I</color>";
        text.style.size = 20 * layoutUnitsPerWorldUnit;
        text.paint = TextPaint::Outlined(Color::white, Color::blue);
        EXPECT_THAT(At(0, 6), IsRgb(255, 0, 0));
        EXPECT_THAT(At(2.7f, 0), IsRgb(0, 0, 255));
        EXPECT_THAT(At(4, 0), IsRgb(0, 0, 0));
        EXPECT_THAT(At(0, -10), IsRgb(0, 0, 255));
        // Empty above at the same distance at which blue shows below, which tells the lip from an
        // even outline.
        EXPECT_THAT(At(0, 10), IsRgb(0, 0, 0));
        game.Relaunch();
        // The relaunch ends the old scene, camera included, so the next round needs a new one to
        // be seen.
        Put<Camera>({0, 0, -10});
    }
}

TEST_F(DrawingTest, BakedSpritesAreSharedWhileHeldAndStandUprightOnAnyScreen) {
    auto sprite = LoadSprite("ui/backgrounds/workshop");
    EXPECT_EQ(sprite, LoadSprite("ui/backgrounds/workshop"));
    Put<SpriteRenderer>({}).sprite = sprite;
    const Bitmap file = *Bitmap::DecodeWebp(*Resources::Read("ui/backgrounds/workshop.webp"));
    ASSERT_EQ(sprite->size, Vec2(file.width(), file.height()));

    Capture();  // At this size the picture is kept halved; a larger screen must get its detail
                // back.
    const Bitmap large = game.renderer().Capture(1920, 1920);
    for (int y = 0; y < 1920; y += 7) {
        // The sprite is centred and drawn at one pixel to a pixel, so both images are offset by
        // half their difference in size. A picture 2000 high, for example, would start at its row
        // 40.
        const Pixel expected = file.at(100, y + (file.height() - 1920) / 2);
        ASSERT_THAT(large.at(100 + (1920 - file.width()) / 2, y),
                    IsRgb(expected.r, expected.g, expected.b));
    }

    // The sprite is a temporary that dies with this statement. The texture must go with it, so the
    // loader may not keep it alive by itself.
    const std::weak_ptr<Texture> texture = LoadSprite("ui/icons/undo")->texture;
    EXPECT_TRUE(texture.expired());
}

TEST_F(DrawingTest, ATargetDrawnAsTheScreenGrowsGetsThePicturesDetailBack) {
    Put<SpriteRenderer>({}).sprite = LoadSprite("ui/backgrounds/workshop");
    const Bitmap file = *Bitmap::DecodeWebp(*Resources::Read("ui/backgrounds/workshop.webp"));
    Capture();  // At this size the picture is kept halved.
    const auto target = std::make_shared<RenderTarget>(1920, 1920);
    camera->target = target;
    // Drives the frame in which the screen grows. The camera draws into the target in that same
    // frame, so the full picture must be back before targets are drawn.
    game.renderer().Capture(1920, 1920);
    const Bitmap large = target->ReadPixels();
    for (int y = 0; y < 1920; y += 7) {
        const Pixel expected = file.at(100, y + (file.height() - 1920) / 2);
        ASSERT_THAT(large.at(100 + (1920 - file.width()) / 2, y),
                    IsRgb(expected.r, expected.g, expected.b));
    }
}

TEST_F(DrawingTest, MissingPicturesAreReportedAndDrawNothing) {
    EXPECT_EQ(TryLoadSprite("ui/nowhere"), nullptr);
    EXPECT_EQ(LoadSprite("ui/nowhere"), nullptr);
    // One error after two attempts: TryLoadSprite stays silent about a missing picture and
    // LoadSprite reports it.
    EXPECT_EQ(game.log.TakeErrors("ui/nowhere"), 1);
    // Data cut off after 60 bytes must give no bitmap rather than a partly filled one.
    EXPECT_FALSE(Bitmap::DecodeWebp(Resources::Read("ui/icons/undo.webp")->substr(0, 60)));

    // The file exists but holds no picture, so it is the decoding that fails. Drawing it in two
    // frames still reports one error.
    PutSquare({}, 4, Color::white).sprite->texture = std::make_shared<Texture>("shaders/Sky.frag");
    EXPECT_THAT(At(0, 0), IsRgb(0, 0, 0));
    Capture();
    EXPECT_EQ(game.log.TakeErrors("Sky.frag"), 1);
}

TEST_F(DrawingTest, AScreenshotIsAnUprightPng) {
    // Centred on the top left corner of the view, so a quarter of it is visible and covers the
    // first pixel.
    PutSquare({-15, 15, 0}, 4, Color::red);
    const auto file = game.dataFolder.path() / "pictures/screen.png";
    game.Screenshot(file);
    int width = 0, height = 0;
    // stb_image returns null on failure and wants its own function for freeing, hence the deleter.
    const std::unique_ptr<uint8_t, void (*)(void*)> rows(
        stbi_load(file.c_str(), &width, &height, nullptr, 4), stbi_image_free);
    ASSERT_TRUE(rows);
    EXPECT_EQ(Vec2i(width, height), Vec2i(300, 300));
    // stb_image puts the top row first, so these four bytes are the top left pixel; an image saved
    // upside down would have black here.
    EXPECT_THAT(std::vector(rows.get(), rows.get() + 4), testing::ElementsAre(255, 0, 0, 255));
}

}  // namespace
}  // namespace Engine
