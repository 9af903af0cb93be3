#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Has the layouts that depend on a node redone before the next picture or ray cast. Changes of
/// sizes, texts, children and active states do this by themselves; call it after changing a field
/// of a layout component, a label's style or an image's sprite in a later frame than it was made.
void MarkLayoutDirty(Node& node);

/// Redoes at once every layout on the node and below it.
void RebuildLayout(Node& node);

/// Redoes at once all that has been marked.
void FlushLayouts();

/// What the node's components ask for together; no value is negative.
LayoutWish MeasureNode(const Node& node, Axis axis);

/// A component that sets rectangles: its own or its children's. Widths are settled before heights.
class LayoutController : public UiComponent {
public:
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Overrides what its node asks of a layout; a negative value overrides nothing.
class LayoutElement : public UiComponent {
public:
    Vec2 minSize{-1, -1};
    Vec2 preferredSize{-1, -1};
    Vec2 flexibleSize{-1, -1};

    /// The parent's layout group leaves the node alone and keeps no room for it.
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool ignore);

    LayoutWish Measure(Axis axis) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ignoreLayout_ = false;
};

/// Gives its node the size that the node's label, image or layout group prefers.
class SizeFitter : public LayoutController {
public:
    bool fitWidth = false;
    bool fitHeight = false;

    void Arrange(Axis axis) override;
};

}  // namespace Engine
