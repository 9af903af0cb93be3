/*
 * Checks camera helpers in a simulated scene: a rig that eases towards a viewpoint, a switch
 * between virtual cameras, and fog turned off for a single camera. Positions are compared after
 * exact numbers of frames, so the step count is part of each expectation.
 */
#include "toolkit/cameras/CameraComponents.h"

#include <gtest/gtest.h>

#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderSettings.h"
#include "support/SceneDriver.h"

namespace DiZador {
namespace {

struct CameraComponents : testing::Test {
    Testing::SceneDriver game;
};

TEST_F(CameraComponents, TheSelectorEasesItsRigAndKeepsAViewpoint) {
    game.frameSeconds = 0.1f;
    auto& selector = Node::Create("Selector").Add<CameraSelector>();
    selector.cameras = {Node::Create("First"), Node::Create("Second")};
    selector.transforms = {Node::Create("Viewpoint")};
    selector.transforms[0]->setPosition({8, 0, 0});
    selector.cameraParent = Node::Create("Rig");
    game.Step();
    // A frame of 0.1 s covers half the remaining way: from 0 to 4, and in the next frame from 4 to
    // 6.
    EXPECT_NEAR(selector.cameraParent->position().x, 4, 1e-4);
    EXPECT_FALSE(selector.cameras[1]->active());

    // There is no second viewpoint, so the rig keeps heading for the first one while the cameras
    // swap.
    selector.SetActiveCamera(1);
    game.Step();
    EXPECT_NEAR(selector.cameraParent->position().x, 6, 1e-4);
    EXPECT_FALSE(selector.cameras[0]->active());
}

TEST_F(CameraComponents, TheSwitchHandsTheBrainAViewpointUntilThePursuitEnds) {
    Node& target = Node::Create("Target");
    Node& camera = Node::CreateTemplate("Camera");
    camera.Add<CameraBrain>();
    auto& cameras = camera.Add<CameraSwitch>();
    camera.AddChild("Chase").Add<VirtualCamera>().follow = target;
    camera.AddChild("Still").Add<VirtualCamera>().node().setPosition({0, 7, 0});
    camera.SetParent(nullptr);
    game.Step(3);
    EXPECT_EQ(camera.position(), Vec3(0, 7, 0));

    cameras.ActivateCamera("Chase");
    target.setPosition({3, 0, 0});
    game.Step();
    // Pursuit ends with the target at x = 3. Its later move to 9 must not be followed, so the
    // camera stays at x = 3, ten units back.
    cameras.DisablePursuit();
    target.setPosition({9, 0, 0});
    game.Step();
    EXPECT_EQ(camera.position(), Vec3(3, 0, -10));
}

TEST_F(CameraComponents, FogIsOffForOneCameraOnly) {
    RenderSettings::current().fog = true;
    std::vector<bool> fog;
    // The camera at depth 0 has its fog disabled; the one at depth 1 is drawn after it and must
    // find the fog switched on again.
    for (int depth : {0, 1}) {
        auto& camera = Node::Create("Camera").Add<Camera>();
        camera.depth = depth;
        if (depth == 0) camera.node().Add<FogDisabler>();
        camera.beforeRender.Subscribe(camera,
                                      [&] { fog.push_back(RenderSettings::current().fog); });
    }
    game.renderer().Capture(9, 16);
    EXPECT_EQ(fog, (std::vector{false, true}));
}

}  // namespace
}  // namespace DiZador
