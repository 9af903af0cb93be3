#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class Axis { Horizontal, Vertical };

inline constexpr std::array<Axis, 2> bothAxes{Axis::Horizontal, Axis::Vertical};

inline float& Along(Vec2& vector, Axis axis) {
    return vector[static_cast<int>(axis)];
}
inline float Along(const Vec2& vector, Axis axis) {
    return vector[static_cast<int>(axis)];
}

/// A node's rectangle, hung between two anchors in its parent's rectangle. Anchors and the pivot
/// run from (0, 0) at the bottom left to (1, 1); lengths are layout units.
///
/// The node's position is the pivot's. Moving the node and setting `anchoredPosition` are the same
/// thing; scale and rotation stay the node's own. Every change takes effect at once.
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    /// From the anchors to the pivot.
    Vec2 anchoredPosition() const;
    /// How much larger it is than the span of its anchors: its size, when they coincide.
    Vec2 sizeDelta() const { return sizeDelta_; }

    /// These four keep one another's values.
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setAnchoredPosition(Vec2 position);
    void setSizeDelta(Vec2 sizeDelta);

    /// From the lower anchor to the bottom left corner, and from the upper one to the top right.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsets(Vec2 min, Vec2 max);

    /// In the node's own space, whose origin is the pivot.
    Rect rect() const;
    Vec2 size() const;
    void setSize(Vec2 size);
    void setSize(Axis axis, float length);

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    Vec3 worldCenter() const;

    /// Hangs it, with a fixed size, from one point of its parent.
    RectTransform& Place(Vec2 anchor, Vec2 position, Vec2 size);
    /// Covers its parent, less a margin at the bottom left and one at the top right.
    RectTransform& Stretch(Vec2 marginMin = {0, 0}, Vec2 marginMax = {0, 0});

    /// The parent node's rectangle, if it has one.
    RectTransform* parentRect() const;

    /// Where a screen pixel lies in the node's own space, under the canvas above it.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;

    /// Catches up with a move of the node or a new parent. Every getter does so too.
    void Refresh() const;

protected:
    void OnEnable() override;

private:
    Rect parentArea() const;
    Vec2 AnchorPointIn(const Rect& area) const;
    void Resolve() const;
    void ResolveChildren() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};

    mutable Vec2 anchored_{0, 0};
    mutable Vec2 size_{100, 100};
    // What the node's position was last worked out from, and what it came to.
    mutable Ref<RectTransform> parent_;
    mutable Vec2 anchorPoint_{0, 0};
    mutable Vec2 placedAt_{0, 0};
};

/// The node's rectangle, which is added when it has none.
RectTransform& RectOf(Node& node);

/// Makes a child whose rectangle is centred in its parent's.
RectTransform& CreateRect(Node& parent, std::string name, Vec2 size = {100, 100},
                          Vec2 position = {0, 0});

}  // namespace Engine
