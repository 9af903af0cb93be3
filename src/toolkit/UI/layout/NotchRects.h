#pragma once

#include "engine/host/Screen.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/Prelude.h"

// Rectangles that follow the screen's notch from frame to frame.
namespace VelmarTools::UI {

/// Covers its parent but for the notch, on whichever side that is.
class SafeRect : public Component {
public:
    float additionalNotchHeight = 0;
    float notchHeightCoef = 1;

    /// Pixels.
    float notchHeight() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Apply();

    float shownNotchHeight = -1;
    float shownScreenHeight = -1;
    float shownCanvasHeight = -1;
    float shownCanvasWidth = -1;
    ScreenOrientation shownOrientation = ScreenOrientation::Portrait;
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> rect;
};

/// A strip as tall as the notch, along the top of the canvas that is its parent.
class NotchRect : public Component {
public:
    float additionalHeight = 0;
    float notchHeightCoef = 1;

    /// Pixels.
    float notchHeight() const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Apply();

    float shownNotchHeight = -1;
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> rect;
};

/// Covers the canvas that is its parent, with its top edge below the notch.
class TopShiftForNotch : public Component {
public:
    /// Its size before the first shift.
    Vec2 startSize{0, 0};

    static Rect safeArea() { return Screen::safeArea(); }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Apply();

    Ref<RectTransform> rect;
    Ref<RectTransform> canvasRect;
    float shownNotchHeight = 0;  // Canvas units.
};

}  // namespace VelmarTools::UI
