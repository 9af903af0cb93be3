/*
 * Stretches a rectangle over its parent through one shared routine, run at creation by one
 * component and in each frame by the other.
 */
#include "toolkit/UI/layout/FillParentRect.h"

#include "engine/scene/Node.h"

namespace VelmarTools::UI {

void FillParentRect::Fill(RectTransform& rect) {
    rect.setPivot({0.5f, 0.5f});
    rect.node().setLocalRotation(noRotation);
    rect.node().setLocalScale(1);
    rect.Stretch();
}

void FillParentRect::OnCreate() {
    Fill(RectOf(node()));
}

void FillParentRectAlways::OnCreate() {
    rect = RectOf(node());
}

void FillParentRectAlways::OnFrame() {
    FillParentRect::Fill(*rect);
}

}  // namespace VelmarTools::UI
