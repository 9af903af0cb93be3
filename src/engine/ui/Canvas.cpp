/*
 * Places canvases, finds their root, and converts between world and screen points. An overlay root
 * is fitted to the screen, so its world coordinates are pixels, while a world canvas is drawn by a
 * renderer on its node that receives its sorting order. Nested canvases take their mode and camera
 * from the root. Enabling and disabling adds the canvas to the `UiSystem` and removes it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

/// Stands for a whole world canvas among the renderers.
class WorldCanvasRenderer : public Renderer {
public:
    void Draw(Batcher& batcher) override {
        const auto* canvas = node().Find<Canvas>();
        // A world canvas nested in another is drawn as part of the outer tree, so drawing it here
        // as well would show it twice.
        if (canvas && canvas->standsAlone()) DrawCanvas(*canvas, batcher);
    }
};

}  // namespace

Canvas& Canvas::Create(std::string name, int sortingOrder, Node* parent) {
    Node& node = parent ? parent->AddChild(std::move(name)) : Node::Create(std::move(name));
    auto& canvas = node.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.Update();
    return canvas;
}

Canvas& Canvas::CreateInWorld(Node& parent, std::string name, Vec2 size) {
    Node& node = CreateRect(parent, std::move(name), size).node();
    // `size` is in layout units: a width of 200 spans 200 / `layoutUnitsPerWorldUnit` in a parent
    // that is not scaled.
    node.setLocalScale(1 / layoutUnitsPerWorldUnit);
    return node.Add<Canvas>(CanvasMode::World);
}

Canvas* Canvas::Above(const Node& node) {
    return node.FindInParents<Canvas>();
}

CanvasMode Canvas::mode() const {
    return root().mode_;
}

bool Canvas::isRoot() const {
    return &root() == this;
}

Canvas& Canvas::root() const {
    // The search starts at the parent, because from its own node it would find this canvas again
    // and recurse without end.
    const Canvas* outer = node().parent() ? Above(*node().parent()) : nullptr;
    return outer ? outer->root() : const_cast<Canvas&>(*this);
}

bool Canvas::standsAlone() const {
    return isRoot() || (overrideSorting && mode() == CanvasMode::Overlay);
}

float Canvas::overlayScale() {
    const Vec2 scale = Screen::size() / Vec2(Screen::layoutWidth, Screen::layoutHeight);
    // The smaller ratio keeps the whole layout on the screen. With a layout of 1080 by 1920, a
    // screen of 1536 by 2048 gives 1.42 and 1.07; at 1.07 the canvas is 1440 by 1920 units. The
    // fallback of 1 keeps `FitToScreen` from dividing by zero when the screen has no size.
    const float fitting = std::min(scale.x, scale.y);
    return fitting > 0 ? fitting : 1;
}

Vec2 Canvas::pixelSize() const {
    const auto corners = rectTransform().worldCorners();
    return glm::abs(WorldToScreen(corners[2]) - WorldToScreen(corners[0]));
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Camera* camera = pointingCamera();
    return camera ? camera->WorldToScreen(point) : point;
}

Ray Canvas::ScreenToRay(Vec2 point) const {
    const Camera* camera = pointingCamera();
    return camera ? camera->ScreenToRay(point) : Ray{Vec3(point, 0)};
}

void Canvas::Update() {
    if (worldRenderer_) {
        worldRenderer_->sortingOrder = sortingOrder;
    } else if (mode_ == CanvasMode::Overlay && isRoot()) {
        FitToScreen();
    }
}

void Canvas::OnCreate() {
    UiComponent::OnCreate();
    // The renderer has to exist before `Update`, which passes `sortingOrder` on to it.
    if (mode_ == CanvasMode::World) worldRenderer_ = node().GetOrAdd<WorldCanvasRenderer>();
    Update();
}

void Canvas::OnEnable() {
    Service<UiSystem>().Add(*this);
    Update();
}

void Canvas::OnDisable() {
    Service<UiSystem>().Remove(*this);
}

Camera* Canvas::pointingCamera() const {
    // The root decides, so the `worldCamera` of a nested canvas is ignored.
    const Canvas& top = root();
    if (top.mode_ == CanvasMode::Overlay) return nullptr;
    return top.worldCamera ? top.worldCamera.get() : Camera::main();
}

void Canvas::FitToScreen() {
    const float scale = overlayScale();
    RectTransform& rect = rectTransform();
    rect.setSize(Screen::size() / scale);
    node().setLocalScale(scale);
    // The node sits at its pivot. For a pivot of (0.5, 0.5) on a screen of 1536 by 2048 that is
    // (768, 1024), and the scaled rectangle then covers the screen from 0 to its full size.
    node().setPosition({Screen::size() * rect.pivot(), 0});
}

}  // namespace Engine
