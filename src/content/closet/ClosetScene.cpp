/*
 * Builds the closet as one node tree: a camera rig, the template of a floor, the room, and a
 * canvas with the stars counter. AddCloset makes the rig first, because the floor template keeps a
 * reference to the camera's node. The camera sits on a child of the rig, and ViewFit sets its
 * field of view and the drag speed anew every frame. The tree is complete before it is detached
 * and hidden.
 */
#include "content/closet/ClosetScene.h"

#include "content/closet/ClosetParts.h"
#include "content/levels/Pieces.h"
#include "content/ui/Pieces.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "rewards/closet/ToysClosetCamera.h"
#include "rewards/closet/ToysClosetFloor.h"
#include "rewards/closet/ToysClosetUnlockButton.h"

namespace Brova::Content {
namespace {

using namespace Closet;

constexpr float eyeDistance = 27;
constexpr float eyeLift = 5;  ///< Above the point of the closet's front that it looks at.
constexpr float visibleWidth = 18;

/// Keeps the closet's whole width in view, and moving with the finger, on a screen of any size.
class ViewFit : public Component {
protected:
    void OnEnable() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    // Works back from the width that must be seen. At 9:16 the height is 18 / 0.5625 = 32 units
    // and the angle 2 * atan(16 / 27), about 61 degrees; a 1:2 screen gets 36 units and about 67
    // degrees. A wider screen counts as 9:16, so it keeps the 32 units and sees more at the sides.
    void Fit() {
        auto& rig = node().Get<ToysClosetCamera>();
        const float aspect = std::min(rig.camera->aspect(), 9.f / 16);
        const float visibleHeight = visibleWidth / aspect;
        rig.camera->fieldOfView = 2 * glm::degrees(std::atan(visibleHeight / 2 / eyeDistance));
        // A hundred times the world units under one pixel: 32 units over 1920 pixels give about
        // 1.67.
        rig.speed = 100 * visibleHeight / rig.camera->pixelSize().y;
    }
};

ToysClosetCamera& AddCameraRig(Node& closet) {
    Node& node = AddAt(closet, "CameraRig", {0, 10.5f, 0});
    Node& eye = AddAt(node, "Camera", {0, eyeLift, -eyeDistance});
    // Looks from the eye to the rig's own origin, so moving the rig shifts the view without
    // tilting it.
    eye.setLocalRotation(LookRotation(-eye.localPosition()));
    eye.Add<OutlineLayer>();

    auto& rig = node.Add<ToysClosetCamera>();
    rig.camera = eye.Add<Camera>();
    rig.camera->orthographic = false;
    // Must match the layer that the closet, floor and toy templates set on their root nodes.
    rig.camera->layerMask = 1u << cupboard::layer;
    rig.camera->depth = 1;  // Over a level that has not been closed.
    rig.camera->backgroundColor = Color::FromHex(0xC5ABEE);
    rig.threshold = 12;
    rig.inertiaSpeed = 0.6f;  // The finger's own speed, at 60 frames a second.
    rig.inertiaSpeedDec = 1.2f;
    rig.maxInertiaSpeed = 60;
    // Goes on after `rig.camera` is set, since Fit uses it without a test.
    node.Add<ViewFit>();
    return rig;
}

/// Darkens the screen's ends, where the shelves pass under the controls.
void AddScrims(Node& screen) {
    const Color veil = palette::dusk.WithAlpha(0.55f);
    Picture(screen, "closet/scrim", Top(150), {1200, 300}).color = veil;
    Image& bottom = Picture(screen, "closet/scrim", Bottom(210), {1200, 420});
    bottom.color = veil;
    // Turned half round, so that the picture used at the top serves the lower end too.
    bottom.node().setLocalEuler({0, 0, 180});
}

ToysClosetUnlockButton& AddStarsCounter(Node& screen) {
    Image& plate = Picture(FreeArea(screen), "controls/plate-plum", BottomRight(232, 116));
    Icon(plate, "star", Left(76, 12), 112);

    auto& counter = plate.node().Add<ToysClosetUnlockButton>();
    counter.stars = Row(plate, Center(48, 10), 4);
    counter.amountStarsText = Title(*counter.stars, "0", {}, 64, palette::plum.lip);
    counter.neededStarsText = Title(*counter.stars, "/0", {}, 48, palette::plum.lip);
    return counter;
}

}  // namespace

ToysCloset& AddCloset() {
    Node& node = Node::CreateTemplate("Closet");
    node.layer = cupboard::layer;
    auto& closet = node.Add<ToysCloset>();
    closet.floorHeight = cupboard::floorHeight;
    closet.camera = AddCameraRig(node);
    closet.floorPrefab = BuildClosetFloor(closet.camera->camera->node());
    closet.comingSoonFloor = AddComingSoonFloor(node);
    AddRoom(node);

    Node& screen = Canvas::Create("ClosetScreen", layers::level, &node).node();
    AddScrims(screen);
    closet.toysClosetStarsCounter = AddStarsCounter(screen);

    node.SetParent(nullptr);
    closet.Hide();
    return closet;
}

}  // namespace Brova::Content
