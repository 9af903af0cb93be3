/*
 * Moves a content rectangle behind a view by dragging, wheel, inertia and a spring at the ends.
 * These work on the content's anchored position, within the range that travel() derives from the
 * current rectangles. Drag handlers place the content directly, while OnLateFrame measures its
 * velocity; once the drag ends, the same method uses that velocity to glide and draws any
 * overshoot back. It also raises onScrolled when the position differs from that of the previous
 * frame.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

// Rates of decay, per second.
constexpr float glideFriction = 2.5f;
// Past an end, speed dies twelve times as fast as in a free glide.
constexpr float overshootFriction = 30;
// After a tenth of a second about a quarter of the overshoot is left, since exp(-1.4) is about
// 0.25.
constexpr float springRate = 14;
constexpr float velocityFollowRate = 25;

constexpr float restSpeed = 5;
constexpr float restDistance = 0.5f;

/// How far a pull past the end moves the content: ever less, and never a whole view.
float Resisted(float pull, float viewLength) {
    if (viewLength <= 0) return 0;
    // A pull of 100 in a view of 500 moves the content by about 49.5. The sign of the pull is
    // kept.
    return std::copysign(viewLength * (1 - 1 / (0.55f * std::abs(pull) / viewLength + 1)), pull);
}

}  // namespace

ScrollView& ScrollView::Create(Node& parent, std::string name, Axis axis) {
    Node& node = CreateRect(parent, std::move(name)).Stretch().node();
    node.Add<HitArea>();
    node.Add<ClipMask>();
    auto& view = node.Add<ScrollView>();
    view.horizontal = axis == Axis::Horizontal;
    view.vertical = !view.horizontal;

    view.content = CreateRect(node, "Content", {0, 0});
    view.content->setPivot({0, 1});
    // A vertical view hangs the content from the whole top edge, so its width follows the view; a
    // horizontal one uses the whole left edge. The fitter sets the other length.
    view.content->setAnchors({0, view.vertical}, {view.vertical, 1});
    auto& fitter = view.content->node().Add<SizeFitter>();
    fitter.fitWidth = view.horizontal;
    fitter.fitHeight = view.vertical;
    return view;
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 normalized{0, 0};
    if (!content) return normalized;
    for (const Axis axis : bothAxes) {
        const auto [low, high] = travel(axis);
        const float position = Along(content->anchoredPosition(), axis);
        // Zero is the left or bottom end and one the right or top. An axis with nothing to scroll
        // reports zero.
        if (high > low) Along(normalized, axis) = (high - position) / (high - low);
    }
    return normalized;
}

void ScrollView::setNormalizedPosition(Axis axis, float normalized) {
    if (!content) return;
    // The range depends on the content's size, which a pending layout may still change.
    FlushLayouts();
    const auto [low, high] = travel(axis);
    Vec2 position = content->anchoredPosition();
    Along(position, axis) = Lerp(high, low, normalized);
    content->setAnchoredPosition(position);
    Along(velocity_, axis) = 0;
}

bool ScrollView::TakesDrag(const PointerEvent& event) const {
    if (!content) return false;
    const Vec2 way = glm::abs(event.position - event.pressPosition);
    const bool fits = Scrolls(way.x > way.y ? Axis::Horizontal : Axis::Vertical);
    const bool isNested = node().parent() && node().parent()->FindInParents<ScrollView>();
    // A nested view leaves drags across its direction to the scroll view above; an outermost view
    // takes them anyway.
    return fits || !isNested;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    // Measured in the view's space, because the content's own space moves along with the drag.
    grabPoint_ = rectTransform().ScreenToLocal(event.position);
    grabbedPosition_ = content->anchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    const RectTransform& view = rectTransform();
    // Counts from the start of the drag, so resistance applies to the whole pull and does not
    // build up from frame to frame.
    const Vec2 wanted = grabbedPosition_ + view.ScreenToLocal(event.position) - grabPoint_;
    Vec2 position = content->anchoredPosition();
    for (const Axis axis : bothAxes) {
        if (!Scrolls(axis)) continue;
        const auto [low, high] = travel(axis);
        const float inside = std::clamp(Along(wanted, axis), low, high);
        const float pull = elastic ? Along(wanted, axis) - inside : 0;
        Along(position, axis) = inside + Resisted(pull, Along(view.size(), axis));
    }
    content->setAnchoredPosition(position);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) StopMovement();
}

void ScrollView::OnWheel(Vec2 notches) {
    if (!content || dragging_ || (!horizontal && !vertical)) return;
    const Axis axis = vertical ? Axis::Vertical : Axis::Horizontal;
    // A positive y notch moves a vertical view towards its top and a horizontal one towards its
    // left end.
    const float step = wheelStep * (vertical ? -notches.y : notches.y - notches.x);
    const auto [low, high] = travel(axis);
    Vec2 position = content->anchoredPosition();
    Along(position, axis) = std::clamp(Along(position, axis) + step, low, high);
    content->setAnchoredPosition(position);
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = Time::realDeltaTime();
    if (!content || seconds <= 0) return;
    Vec2 position = content->anchoredPosition();
    if (dragging_) {
        const Vec2 current = (position - lastPosition_) / seconds;
        // Blends by elapsed time: at 60 frames per second about two thirds of the old velocity
        // remains per frame. Holding the content still before letting go therefore lets the
        // velocity fade.
        velocity_ = Lerp(current, velocity_, std::exp(-velocityFollowRate * seconds));
    } else {
        for (const Axis axis : bothAxes) {
            if (Scrolls(axis)) Along(position, axis) = Glide(axis, Along(position, axis), seconds);
        }
        content->setAnchoredPosition(position);
    }
    if (std::exchange(lastPosition_, position) != position) onScrolled.Raise(normalizedPosition());
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMovement();
}

ScrollView::Travel ScrollView::travel(Axis axis) const {
    const Rect view = rectTransform().rect();
    const Rect held = content->rect();
    const Vec2 scale = content->node().localScale();
    // What is left of the local position without the anchored part is the anchor point, so the
    // limits below are anchored positions.
    const Vec2 anchor = Vec2(content->node().localPosition()) - content->anchoredPosition();
    // The low limit aligns the right or top edges, the high one the left or bottom edges. Content
    // 1000 high, hung from the top of a view 300 high, travels from 0 to 700.
    const float low = Along(view.max() - held.max() * scale - anchor, axis);
    const float high = Along(view.min() - held.min() * scale - anchor, axis);
    if (low <= high) return {low, high};
    // Content smaller than the view has one resting place, chosen by its pivot: 1 in y holds it at
    // the top, 0 in x at the left.
    const float rest = Lerp(high, low, Along(content->pivot(), axis));
    return {rest, rest};
}

float ScrollView::Glide(Axis axis, float position, float seconds) {
    const auto [low, high] = travel(axis);
    float& speed = Along(velocity_, axis);
    position += speed * seconds;
    const float inside = std::clamp(position, low, high);
    const float overshoot = position - inside;

    speed *= std::exp(-(overshoot == 0 ? glideFriction : overshootFriction) * seconds);
    if (std::abs(speed) < restSpeed) speed = 0;
    // Without elasticity the content stops at the end; with it, the last half unit is snapped so
    // that the decay comes to rest.
    if (!elastic || std::abs(overshoot) < restDistance) return inside;
    return inside + overshoot * std::exp(-springRate * seconds);
}

}  // namespace Engine
