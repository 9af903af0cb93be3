/*
 * Draws small scenes through one or more cameras and compares single pixels with colours worked
 * out by hand. The tests place squares, lights, effects or overlays, capture a frame and sample it
 * at a world position or a pixel. The usual view spans 30 units over 300 pixels, so a unit is 10
 * pixels and the world's origin falls on pixel 150. Render settings are shared by the whole
 * renderer, and a test changes them before it captures.
 */
#include "Picture.h"

#include <GLES3/gl3.h>

#include "engine/render/Batcher.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Outline.h"
#include "engine/render/Overlay.h"
#include "engine/render/PointLight.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSettings.h"

namespace Engine {
namespace {

using CameraTest = PictureTest;

TEST_F(CameraTest, ScreenPointsRaysAndThePictureAgree) {
    const Vec3 point(3, -2, 4);
    PutSquare(point, 1, Color::red);
    camera->node().setEuler({5, 10, 30});
    camera->orthographicSize = 8;
    camera->viewShift = {1.5f, -1};
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const Vec3 screen = camera->WorldToScreen(point);
        EXPECT_THAT(Capture().at(int(screen.x), int(screen.y)), IsRgb(255, 0, 0));
        // The screen point has to keep its depth in z; without it the way back could not tell
        // where along the view the point lay.
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 1e-3f);
        const Ray ray = camera->ScreenToRay(screen);
        // Works only if the ray's direction has length 1, as the distance from its origin is used
        // as the parameter. It must hold for parallel and for converging rays.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3f);
    }
}

TEST_F(CameraTest, AShiftSlidesTheViewAcrossAndLeavesTheNode) {
    PutSquare({0, 0, 0}, 2, Color::red);
    camera->viewShift = {3, -2};
    // Moving the view by (3, -2) moves the picture the other way, so the square at the origin
    // shows at (-3, 2).
    EXPECT_THAT(At(-3, 2), IsRgb(255, 0, 0));
    EXPECT_THAT(At(0, 0), IsRgb(0, 0, 0));
    EXPECT_EQ(camera->node().position(), Vec3(0, 0, -10));
}

TEST_F(CameraTest, PaintsBySortingOrderThenDepthThenCreation) {
    auto& red = PutSquare({0, 0, 0}, 4, Color::red);
    auto& green = PutSquare({0, 0, 0}, 4, Color::green);
    // Turning a renderer off and on must not count as creating it anew, or red would come out
    // above green.
    red.setEnabled(false);
    red.setEnabled(true);
    EXPECT_THAT(At(0, 0), IsRgb(0, 255, 0));
    // The camera looks from z = -10, so -1 is nearer than 0 and wins over the order of creation.
    red.node().setPosition({0, 0, -1});
    EXPECT_THAT(At(0, 0), IsRgb(255, 0, 0));
    green.sortingOrder = 1;
    EXPECT_THAT(At(0, 0), IsRgb(0, 255, 0));
    DestroyNow(green.node());
    EXPECT_THAT(At(0, 0), IsRgb(255, 0, 0));
}

TEST_F(CameraTest, CamerasThenOverlaysThenWhatGoesOverTheUi) {
    PutSquare({0, 0, -5}, 28, Color::red);
    PutSquare({0, 0, 0}, 20, Color::green).node().layer = 3;
    camera->layerMask = 1;
    auto& upper = Put<Camera>({0, 0, -10});
    upper.layerMask = 1 << 3;
    upper.clear = CameraClear::Nothing;
    upper.isMain = false;
    // The first camera now comes after the upper one and paints over it, which is why red shows.
    camera->depth = 1;
    EXPECT_THAT(At(8, 0), IsRgb(255, 0, 0));

    // Now the upper camera comes last. It clears nothing, so red stays around the green square,
    // and green covers red although red is nearer: camera order outweighs depth.
    upper.depth = 2;
    Node& owner = Node::Create("Overlay");
    AddOverlay(owner, 0, [](Batcher& batcher) {
        // Pixels 100 to 200 are world -5 to 5, inside the green square's -10 to 10.
        batcher.DrawRect({100, 100, 100, 100}, Color::blue);
    });
    // It lies behind everything else, so its stage alone can bring it to the front.
    PutSquare({0, 0, 9}, 2, Color::white).stage = RenderStage::OverUi;
    EXPECT_THAT(At(12, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(8, 0), IsRgb(0, 255, 0));
    EXPECT_THAT(At(3, 0), IsRgb(0, 0, 255));
    EXPECT_THAT(At(0, 0), IsRgb(255, 255, 255));
    DestroyNow(owner);
    EXPECT_THAT(At(3, 0), IsRgb(0, 255, 0));
}

TEST_F(CameraTest, ATargetIsReadBackUprightAndShownInTheSameFrame) {
    auto& preview = Put<Camera>({100, 0, -10});
    preview.target = std::make_shared<RenderTarget>(32, 32);
    preview.backgroundColor = Color::clear;
    // Even with a later depth than the main camera, a camera with a target must be drawn first, or
    // the square would show the picture a frame late.
    preview.depth = 5;
    PutSquare({100, 15, 0}, 30, Color::red.WithAlpha(0.5f));
    EXPECT_EQ(Camera::main(), camera.get());
    EXPECT_THROW(preview.Render(), std::runtime_error);

    PutSquare({0, 0, 0}, 10, Color::white).sprite->texture = preview.target;
    EXPECT_THAT(At(0, 3), IsRgb(128, 0, 0));
    const Bitmap picture = preview.target->ReadPixels();
    // Rows count from the bottom, so row 28 is in the red upper half. Red stays 255 beside an
    // alpha of 128: the colour is not multiplied by alpha in what is read back.
    EXPECT_EQ(picture.at(16, 28), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(picture.at(16, 4).a, 0);
}

TEST_F(CameraTest, TheWindowHasBarsAtAnyRenderScaleAndAntialiasing) {
    camera->backgroundColor = Color::blue;
    PutSquare({0, 15, 0}, 20, Color::red);
    for (const auto& [scale, samples] : {std::pair{1.0f, 0}, {0.5f, 0}, {1.0f, 4}}) {
        RenderSettings::current().renderScale = scale;
        RenderSettings::current().antialiasing = samples;
        // A view 50 pixels wide starting at 20 ends at 69, so 19 and 70 are the first bar pixels
        // on either side. Render scale and sample count must not move these borders.
        game.renderer().Draw({20, 0, 50, 50}, 90, 50);
        Bitmap window(90, 50);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, 90, 50, GL_RGBA, GL_UNSIGNED_BYTE, window.pixels().data());
        EXPECT_THAT(window.at(19, 10), IsRgb(0, 0, 0));
        EXPECT_THAT(window.at(20, 10), IsRgb(0, 0, 255));
        // glReadPixels starts with the bottom row, so row 45 is near the top, where the red square
        // is.
        EXPECT_THAT(window.at(45, 45), IsRgb(255, 0, 0));
        EXPECT_THAT(window.at(70, 10), IsRgb(0, 0, 0));
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST_F(CameraTest, FogThickensWithDistanceSparesTheSkyAndCanBeLiftedForOneCamera) {
    RenderSettings& settings = RenderSettings::current();
    settings = {
        .fog = true, .fogColor = Color::blue, .fogStart = 5, .fogEnd = 15, .sky = Material("Sky")};
    settings.sky->SetColor("_TopColor", Color::green);
    camera->clear = CameraClear::Sky;
    PutSquare({0, 0, 0}, 4, Color::red);
    // The square is 10 away, halfway from 5 to 15, so red and fog blue mix in equal parts.
    EXPECT_THAT(At(0, 0), IsRgb(128, 0, 128));
    EXPECT_THAT(At(0, 14.9f), IsRgb(0, 255, 0));
    // The listener runs before the camera draws, so the change already counts for this frame.
    camera->beforeRender.Subscribe(*camera, [&settings] { settings.fog = false; });
    EXPECT_THAT(At(0, 0), IsRgb(255, 0, 0));
}

TEST_F(CameraTest, PointLightsBrightenOnlyLitMaterialsInRange) {
    auto& square = PutSquare({0, 0, 0}, 30, {0.4f, 0.4f, 0.4f});
    auto& light = Put<PointLight>({0, 0, 0});
    light.color = Color::red;
    EXPECT_THAT(At(0, 0), IsRgb(102, 102, 102));
    square.material.lit = true;
    // 0.4 of 255 is 102. At no distance the red light adds the surface's own 102 once more, in the
    // red channel alone.
    EXPECT_THAT(At(0, 0), IsRgb(204, 102, 102));
    EXPECT_THAT(At(11, 0), IsRgb(102, 102, 102));
    light.node().SetActive(false);
    EXPECT_THAT(At(0, 0), IsRgb(102, 102, 102));
}

TEST_F(CameraTest, AnOutlineRimsTheJointSilhouetteThroughTheCamerasLayer) {
    auto& outline = Put<OutlineEffect>({});
    // The squares meet at x = 0 and reach from -4 to 4 together. The null entry must be skipped.
    outline.targets = {PutSquare({-2, 0, 0}, 4, Color::red), PutSquare({2, 0, 0}, 4, Color::red),
                       nullptr};
    outline.color = Color::green.WithAlpha(0.5f);
    outline.width = 64;
    EXPECT_THAT(At(4.4f, 0), IsRgb(0, 0, 0));
    camera->node().Add<OutlineLayer>();
    EXPECT_THAT(At(4.4f, 0), IsRgb(0, 128, 0));
    // Just beside the seam: outlining the squares one by one would draw a rim here.
    EXPECT_THAT(At(0.3f, 0), IsRgb(255, 0, 0));
    EXPECT_THAT(At(5.5f, 0), IsRgb(0, 0, 0));
}

TEST_F(CameraTest, BloomSpreadsOnlyBrightColoursWhileItIsOn) {
    PutSquare({-8, 0, 0}, 4, Color::white);
    PutSquare({8, 0, 0}, 4, Color::gray);
    auto& layer = camera->node().Add<PostProcessLayer>();
    camera->node().Add<PostProcessVolume>().bloom = {.intensity = 1, .radius = 128};
    // Both samples lie 0.4 outside their square, so brightness alone makes the difference.
    EXPECT_GT(At(-5.6f, 0).r, 40);
    EXPECT_THAT(At(5.6f, 0), IsRgb(0, 0, 0));
    layer.setEnabled(false);
    EXPECT_THAT(At(-5.6f, 0), IsRgb(0, 0, 0));
}

TEST_F(CameraTest, DebugLinesLastAFrameOrTheirDuration) {
    RenderSettings::current().debugLines = true;
    // Rows are 0.1 units high, so 0.05 runs through the middle of the row that is sampled.
    DebugDraw::Line({-5, 0.05f, 0}, {5, 0.05f, 0}, Color::red);
    DebugDraw::Line({-5, 3.05f, 0}, {5, 3.05f, 0}, Color::green, 1);
    EXPECT_THAT(At(0, 0), IsRgb(255, 0, 0));
    game.Step();
    EXPECT_THAT(At(0, 0), IsRgb(0, 0, 0));
    EXPECT_THAT(At(0, 3), IsRgb(0, 255, 0));
    game.Wait(1.1f);
    EXPECT_TRUE(DebugDraw::segments().empty());
}

}  // namespace
}  // namespace Engine
