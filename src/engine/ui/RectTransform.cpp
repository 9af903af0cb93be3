/*
 * Keeps a node's local position and size in step with its anchors, pivot, offset and size delta.
 * Setters call Refresh to take in outside moves, store the new value, and let Resolve write the
 * position to the node and pass a changed size on to the children and the layout queue. The
 * results are cached in mutable members, so const getters can catch up too. A node position that
 * differs from placedAt_ means that something else moved the node.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Layout.h"

namespace Engine {

Vec2 RectTransform::anchoredPosition() const {
    Refresh();
    return anchored_;
}

void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    // Has to come before the change: a pending move is measured from the old anchor point, and
    // Resolve would overwrite it.
    Refresh();
    anchorMin_ = min;
    anchorMax_ = max;
    Resolve();
}

void RectTransform::setPivot(Vec2 pivot) {
    Refresh();
    if (std::exchange(pivot_, pivot) == pivot) return;
    Resolve();
    // The children's coordinates start at this pivot, but Resolve reaches them just on a change of
    // size, so they are updated here.
    ResolveChildren();
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    Refresh();
    anchored_ = position;
    Resolve();
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    Refresh();
    sizeDelta_ = sizeDelta;
    Resolve();
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (1.f - pivot_);
}

void RectTransform::setOffsets(Vec2 min, Vec2 max) {
    Refresh();
    sizeDelta_ = max - min;
    // With offsets of -40 and 60 and a centred pivot, the delta is 100 and the position 10.
    anchored_ = min + sizeDelta_ * pivot_;
    Resolve();
}

Rect RectTransform::rect() const {
    Refresh();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

Vec2 RectTransform::size() const {
    Refresh();
    return size_;
}

void RectTransform::setSize(Vec2 size) {
    Refresh();
    // Takes off the part that the anchors already span: 300 wanted in a parent 400 wide, with
    // anchors at 0 and 1, gives a delta of -100.
    setSizeDelta(size - parentArea().size() * (anchorMax_ - anchorMin_));
}

void RectTransform::setSize(Axis axis, float length) {
    Vec2 wanted = size();
    Along(wanted, axis) = length;
    setSize(wanted);
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    const Rect area = rect();
    const Vec2 min = area.min(), max = area.max();
    return {node().ToWorld({min, 0}), node().ToWorld({min.x, max.y, 0}), node().ToWorld({max, 0}),
            node().ToWorld({max.x, min.y, 0})};
}

Vec3 RectTransform::worldCenter() const {
    const Vec2 center = rect().center();
    return node().ToWorld({center, 0});
}

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    Refresh();
    anchorMin_ = anchorMax_ = anchor;
    anchored_ = position;
    sizeDelta_ = size;
    Resolve();
    return *this;
}

RectTransform& RectTransform::Stretch(Vec2 marginMin, Vec2 marginMax) {
    Refresh();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    // The upper offset is counted from the upper anchor, so a margin of 10 has to be -10.
    setOffsets(marginMin, -marginMax);
    return *this;
}

RectTransform* RectTransform::parentRect() const {
    return node().parent() ? node().parent()->Find<RectTransform>() : nullptr;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    Refresh();
    const Canvas* canvas = Canvas::Above(node());
    const Ray ray = canvas ? canvas->ScreenToRay(screenPoint) : Ray{Vec3(screenPoint, 0)};
    // A ray that misses the node's plane gives the origin, which is the pivot.
    return HitPlane(node(), ray).value_or(Vec2(0));
}

void RectTransform::Refresh() const {
    const Vec2 position = node().localPosition();
    const bool moved = position != placedAt_;
    const bool sameParent = parent_ && &parent_->node() == node().parent();
    if (!sameParent) {
        // A new parent that left the local position alone leaves the anchored position alone.
        const bool hadParent = parent_.handle() != Handle{};
        parent_ = parentRect();
        // A node that had no parent rectangle and still has none falls through to the plain check
        // for a move.
        if (hadParent || parent_) {
            if (moved) anchored_ = position - AnchorPointIn(parentArea());
            return Resolve();
        }
    }
    if (!moved) return;
    // With the anchor point at 50, a node moved to 80 gets an anchored position of 30.
    anchored_ = position - anchorPoint_;
    placedAt_ = position;
}

void RectTransform::OnEnable() {
    Refresh();
    ResolveChildren();
}

Rect RectTransform::parentArea() const {
    // Without a parent rectangle the area is empty, so anchors add nothing and the size equals the
    // size delta.
    if (!parent_) return {};
    const Vec2 min = -parent_->pivot_ * parent_->size_;
    return {min.x, min.y, parent_->size_.x, parent_->size_.y};
}

Vec2 RectTransform::AnchorPointIn(const Rect& area) const {
    // Between spread anchors the pivot picks the reference point: in an area from -200 to 200,
    // anchors at 0.25 and 0.75 with pivot 0 give -100.
    return area.min() + area.size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Resolve() const {
    const Rect area = parentArea();
    anchorPoint_ = AnchorPointIn(area);
    placedAt_ = anchorPoint_ + anchored_;
    node().setLocalPosition({placedAt_, node().localPosition().z});

    const Vec2 size = area.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    // An unchanged size ends the descent, as children depend on this rectangle's size and pivot
    // and not on its position.
    if (std::exchange(size_, size) == size) return;
    ResolveChildren();
    MarkLayoutDirty(node());
}

void RectTransform::ResolveChildren() const {
    for (const Node* child : node().children()) {
        if (const auto* childRect = child->Find<RectTransform>()) {
            // Takes in the child's own pending move before Resolve writes its position.
            childRect->Refresh();
            childRect->Resolve();
        }
    }
}

RectTransform& RectOf(Node& node) {
    return node.GetOrAdd<RectTransform>();
}

RectTransform& CreateRect(Node& parent, std::string name, Vec2 size, Vec2 position) {
    return RectOf(parent.AddChild(std::move(name))).Place({0.5f, 0.5f}, position, size);
}

}  // namespace Engine
