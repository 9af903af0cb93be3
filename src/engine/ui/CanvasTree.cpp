/*
 * Walks the nodes below a canvas to draw them or to find what a ray hits. Both walks use
 * `BelongsToParent` to leave out hidden nodes and canvases that stand alone, which are entered
 * through `DrawCanvas` and `RaycastCanvas` instead. Since such a canvas is not reached from above,
 * these two first gather what its ancestors impose on it. Drawing runs from back to front and hits
 * are collected from front to back.
 */
#include "engine/ui/CanvasTree.h"

#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

bool BelongsToParent(const Node& child) {
    if (!child.active() || child.isDoomed()) return false;
    const auto* canvas = child.Find<Canvas>();
    return !canvas || (canvas->enabled() && !canvas->standsAlone());
}

UiLook LookOf(const Node& node, const Color& tint) {
    UiLook look{.tint = tint};
    for (const Component* component : node.components()) {
        const auto* ui = dynamic_cast<const UiComponent*>(component);
        if (ui && ui->enabled()) ui->ChangeLook(look);
    }
    return look;
}

Mat4 ScaleAbout(Vec3 center, float scale) {
    Mat4 matrix(scale);
    // Keeps `center` in place. With a center at x = 100 and a scale of 0.94 the shift is 6, so 100
    // stays 100 and 200 becomes 194. Replacing the column also sets its last entry, which
    // `Mat4(scale)` had scaled, back to 1.
    matrix[3] = Vec4(center * (1 - scale), 1);
    return matrix;
}

/// `squeeze` is what pressed controls above the node do to it, in world space.
void DrawTree(Node& node, Batcher& batcher, const Color& tint, Mat4 squeeze) {
    const UiLook look = LookOf(node, tint);
    // Children inherit the tint, so the whole branch is skipped.
    if (look.tint.a <= 0) return;
    // `squeeze` is passed by value, so siblings are unaffected. Hit testing does not use it: a
    // pressed control is still hit at its full size.
    if (look.scale != 1) squeeze *= ScaleAbout(RectOf(node).worldCenter(), look.scale);

    const Mat4 transform = squeeze * node.localToWorld();
    for (Component* component : node.components()) {
        if (!component->isRunning()) continue;
        if (auto* ui = dynamic_cast<UiComponent*>(component)) {
            // Set again for each component, as a renderer drawn in between may have left another
            // transform.
            batcher.SetTransform(transform);
            ui->Draw(batcher, look.tint);
        } else if (auto* renderer = dynamic_cast<Renderer*>(component)) {
            // Renderers of other stages are passed over here; manual ones take their place in the
            // order of the tree.
            if (renderer->stage == RenderStage::Manual) renderer->Draw(batcher);
        }
    }

    // The clip begins after the node's own components were drawn, so it affects the children
    // alone. Each push needs its pop, so nothing may return in between.
    if (look.clipsChildren) {
        batcher.SetTransform(transform);
        batcher.PushClip(RectOf(node).rect());
    }
    for (Node* child : node.children()) {
        if (BelongsToParent(*child)) DrawTree(*child, batcher, look.tint, squeeze);
    }
    if (look.clipsChildren) batcher.PopClip();
}

bool LetsPointerThrough(const Node& node) {
    const auto* group = FindEnabled<InputGroup>(node);
    return group && !group->blocksRaycasts;
}

bool Covers(const UiComponent& component, const Ray& ray) {
    const Rect area = component.rectTransform().rect();
    const auto point = HitPlane(component.node(), ray);
    return point && area.Contains(*point);
}

void RaycastTree(Node& node, const Ray& ray, std::vector<Ref<Node>>& hits) {
    if (LetsPointerThrough(node)) return;
    // Mirrors the clipping in `DrawTree`: outside the mask the children cannot be hit, but the
    // node's own graphic still can.
    if (const auto* mask = FindEnabled<ClipMask>(node); !mask || Covers(*mask, ray)) {
        const auto& children = node.children();
        // Later siblings are drawn on top, so they are tried first, and children come before the
        // node that they cover.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (BelongsToParent(**child)) RaycastTree(**child, ray, hits);
        }
    }
    for (const Component* component : node.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        if (graphic && graphic->isRunning() && graphic->raycastTarget && Covers(*graphic, ray)) {
            hits.emplace_back(node);
            // One hit per node is enough, however many graphics it has.
            return;
        }
    }
}

bool IsHiddenFromAbove(const Canvas& canvas) {
    // Starts at the parent; whether the canvas itself is enabled is not checked here.
    for (const Node* node = canvas.node().parent(); node; node = node->parent()) {
        const auto* outer = node->Find<Canvas>();
        if (outer && !outer->enabled()) return true;
    }
    return canvas.node().isDoomed();
}

}  // namespace

void DrawCanvas(const Canvas& canvas, Batcher& batcher) {
    if (!canvas.isRunning() || IsHiddenFromAbove(canvas)) return;
    Color tint = Color::white;
    for (const Node* node = canvas.node().parent(); node; node = node->parent()) {
        // This goes from the inside out, while `DrawTree` goes from the outside in. The two agree
        // as long as the changes to the tint do not depend on their order, as with multiplying.
        // Scale and clipping from above are not taken over.
        tint = LookOf(*node, tint).tint;
    }
    DrawTree(canvas.node(), batcher, tint, Mat4(1));
}

void RaycastCanvas(const Canvas& canvas, Vec2 screenPoint, std::vector<Ref<Node>>& hits) {
    if (IsHiddenFromAbove(canvas)) return;
    for (const Node* node = canvas.node().parent(); node; node = node->parent()) {
        if (LetsPointerThrough(*node)) return;
    }
    RaycastTree(canvas.node(), canvas.ScreenToRay(screenPoint), hits);
}

std::optional<Vec2> HitPlane(const Node& node, const Ray& ray) {
    const Mat4& world = node.localToWorld();
    // Solves origin = node position + x * X axis + y * Y axis + k * direction; x and y are the
    // point in the node's units, and k is dropped. For a node at (100, 50) with scale 2, a ray
    // straight along z from (110, 60) gives (5, 5).
    const glm::mat3 basis{Vec3(world[0]), Vec3(world[1]), ray.direction};
    // Zero means that the ray runs along the plane or that the node is scaled to nothing, and the
    // matrix has no inverse.
    if (glm::determinant(basis) == 0) return std::nullopt;
    return Vec2(glm::inverse(basis) * (ray.origin - Vec3(world[3])));
}

}  // namespace Engine
