/*
 * Builds the small scenes from which the shop's thread pictures are drawn: a looped line between
 * two eyelets, with a camera of its own. The kind of thread picks the component that runs the
 * scene. Rainbow and laser threads have moving textures and keep being drawn, while the others are
 * drawn once and their camera then rests.
 */
#include "content/skins/ThreadPreviews.h"

#include <numbers>

#include "content/levels/Pieces.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "rewards/shop/LineSkinIconMaker.h"

namespace Brova::Content {
namespace {

constexpr int previewLayer = 8;
// Half the height that a preview's camera sees, so 3.7 in all. The maker's offset is 4 × 1.85 =
// 7.4, twice that height.
constexpr float halfView = 1.85f;

/// Rests the camera on its node once it has drawn a thread that does not move.
class DrawOnce : public Component {
protected:
    // The callback just sets a flag, and the camera is switched off in the next OnFrame. As
    // OnFrame sets the state each time, enabling the camera from elsewhere does not last once it
    // has drawn.
    void OnCreate() override {
        node().Get<Camera>().afterRender.Subscribe(*this, [this] { drawn_ = true; });
    }
    void OnFrame() override { node().Get<Camera>().setEnabled(!drawn_); }

private:
    bool drawn_ = false;
};

// Gives 49 points for t from -0.94π to 0.94π. The thread starts near (-1.15, -0.82), passes its
// top at (0, 1) when t is 0 and ends near (1.15, -0.82), crossing itself on the way. All of it
// stays within halfView.
std::vector<Vec3> LoopPoints() {
    constexpr int segments = 48;
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) {
        const float t = std::numbers::pi_v<float> * 0.94f * (2.f * float(i) / segments - 1);
        const Vec2 loop(0.38f * t - 0.98f * std::sin(t), 0.92f * std::cos(t));
        points.emplace_back(loop.x * 1.22f, loop.y + 0.08f, 0);
    }
    return points;
}

LineIconRenderer& AddRig(Node& node, Camera& camera, const ThreadLook& look) {
    if (look.kind == ThreadKind::Rainbow) {
        auto& rig = node.Add<LineIconRainbowRenderer>();
        rig.rainbowTextureTiling = look.tiling();
        rig.speed = -0.35f;
        return rig;
    }
    if (look.kind == ThreadKind::Laser) {
        auto& rig = node.Add<LineIconLaserRayRenderer>();
        rig.rainbowTextureTiling = look.tiling();
        rig.rainbowTextureOffsetY = 0;
        rig.speed = -1.6f;
        rig.speed2 = 0.9f;
        return rig;
    }
    // No script tiles the others.
    auto& line = node.Get<LineRenderer>();
    line.textureMode = LineTextureMode::Tile;
    line.material.setMainTextureScale({look.tiling(), 1});
    camera.node().Add<DrawOnce>();
    return node.Add<LineIconRenderer>();
}

}  // namespace

void AddPreviewMaker(Node& holder) {
    // Behind the levels' cameras.
    AddAt(holder, "ThreadPreviews", {0, 0, -500}).Add<LineSkinIconMaker>().offset = 4 * halfView;
}

LineIconRenderer& BuildThreadPreview(const ThreadLook& look, const Material& material) {
    Node& node = Node::CreateTemplate("Preview");
    node.layer = previewLayer;
    auto& line = node.Add<LineRenderer>();
    line.points = LoopPoints();
    line.useWorldSpace = false;
    line.material = material;
    line.widthCurve = Curve::Constant(look.width);
    if (look.kind != ThreadKind::Laser) line.shadowColor = shadowColor.WithAlpha(0.22f);
    line.shadowOffset = {0.04f, -0.07f};

    for (const Vec3& end : {line.points.front(), line.points.back()}) {
        Node& eyelet = AddSewingSprite(node, "eyelet", 0).node();
        // The camera looks from z = -5, so 1 further back puts the eyelet behind the thread's end.
        eyelet.setLocalPosition(end + Vec3(0, 0, 1));
        eyelet.layer = previewLayer;
    }

    auto& camera = AddAt(node, "Camera", {0, 0, -5}).Add<Camera>();
    camera.isMain = false;
    camera.orthographicSize = halfView;
    // Draws this one layer and nothing else, which is why the node and each eyelet are put on it.
    camera.layerMask = 1u << previewLayer;
    camera.backgroundColor = Color::clear;

    LineIconRenderer& rig = AddRig(node, camera, look);
    rig.camera = camera;
    return rig;
}

}  // namespace Brova::Content
