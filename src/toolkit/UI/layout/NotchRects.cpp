/*
 * Fits rectangles to the screen's notch, whose height comes in pixels from `ScreenSettings` and is
 * converted to canvas units. One component keeps clear of the notch in each orientation, one forms
 * a strip at the top with the notch's height, and one lowers only its top edge. All three fill
 * their parent on creation, then compare values in each frame and set their offsets when those
 * change.
 */
#include "toolkit/UI/layout/NotchRects.h"

#include "toolkit/UI/UIUtils.h"
#include "toolkit/UI/layout/FillParentRect.h"
#include "toolkit/UI/layout/ScreenSettings.h"
#include "toolkit/numbers/MathUtils.h"

namespace VelmarTools::UI {
namespace {

// On a screen 2400 pixels high with a canvas 1200 units high, 100 pixels become 50 units. A result
// that `IsSane` rejects counts as no notch.
float ToCanvasUnits(float pixels, const RectTransform& canvas) {
    const float units = pixels * canvas.size().y / Screen::size().y;
    return Utils::IsSane(units) ? units : 0;
}

// Takes the canvas from the node's direct parent, whereas `SafeRect` looks up the root canvas.
RectTransform& ParentCanvasRect(const Node& node) {
    return Ref(node.parent())->Get<Canvas>().rectTransform();
}

}  // namespace

float SafeRect::notchHeight() const {
    return additionalNotchHeight + notchHeightCoef * float(ScreenSettings::notchHeight());
}

void SafeRect::OnCreate() {
    canvasRect = UIUtils::GetRootCanvas(node()).rectTransform();
    rect = RectOf(node());
    FillParentRect::Fill(*rect);
    Apply();
}

void SafeRect::OnFrame() {
    // The canvas and screen sizes are watched too, because the conversion to units depends on them
    // even when the notch stays the same.
    if (notchHeight() != shownNotchHeight || Screen::size().y != shownScreenHeight ||
        canvasRect->size() != Vec2(shownCanvasWidth, shownCanvasHeight) ||
        Screen::orientation() != shownOrientation) {
        Apply();
    }
}

void SafeRect::Apply() {
    // The values applied are recorded first, as `OnFrame` compares against them.
    shownNotchHeight = notchHeight();
    shownScreenHeight = Screen::size().y;
    shownCanvasWidth = canvasRect->size().x;
    shownCanvasHeight = canvasRect->size().y;
    shownOrientation = Screen::orientation();

    const float h = ToCanvasUnits(shownNotchHeight, *canvasRect);
    switch (shownOrientation) {
        // The first pair moves the lower left corner and the second the upper right, so a negative
        // value pulls the top or right edge inwards.
        case ScreenOrientation::Portrait: return rect->setOffsets({0, 0}, {0, -h});
        case ScreenOrientation::PortraitUpsideDown: return rect->setOffsets({0, h}, {0, 0});
        case ScreenOrientation::LandscapeLeft: return rect->setOffsets({h, 0}, {0, 0});
        case ScreenOrientation::LandscapeRight: return rect->setOffsets({0, 0}, {-h, 0});
    }
}

float NotchRect::notchHeight() const {
    return additionalHeight + notchHeightCoef * float(ScreenSettings::notchHeight());
}

void NotchRect::OnCreate() {
    canvasRect = ParentCanvasRect(node());
    rect = RectOf(node());
    FillParentRect::Fill(*rect);
    // Replaces the full stretch from `Fill`: both anchors now lie on the parent's top edge, so the
    // offsets alone set the height.
    rect->setPivot({0.5f, 1});
    rect->setAnchors({0, 1}, {1, 1});
    Apply();
}

void NotchRect::OnFrame() {
    if (notchHeight() != shownNotchHeight) Apply();
}

void NotchRect::Apply() {
    shownNotchHeight = notchHeight();
    // The bottom edge goes below the top anchor by the notch's height, while the top edge stays on
    // it.
    rect->setOffsets({0, -ToCanvasUnits(shownNotchHeight, *canvasRect)}, {0, 0});
}

void TopShiftForNotch::OnCreate() {
    canvasRect = ParentCanvasRect(node());
    rect = RectOf(node());
    FillParentRect::Fill(*rect);
}

void TopShiftForNotch::OnFirstFrame() {
    startSize = rect->size();
    Apply();
}

void TopShiftForNotch::OnFrame() {
    Apply();
}

void TopShiftForNotch::Apply() {
    const float h = ToCanvasUnits(float(ScreenSettings::notchHeight()), *canvasRect);
    // Compares converted units, so a change in canvas scale also counts. The lower left offset is
    // passed back unchanged, and only the top edge moves.
    if (std::exchange(shownNotchHeight, h) != h) rect->setOffsets(rect->offsetMin(), {0, -h});
}

}  // namespace VelmarTools::UI
