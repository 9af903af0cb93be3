#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI::UIUtils {

/// Throws `MissingObjectError` for a node that is under no canvas.
Canvas& GetRootCanvas(const Node& node);
/// The root canvas's camera, or else the main one.
Camera* GetUICamera(const Node& node);

inline float GetAlpha(const Graphic& graphic) {
    return graphic.color.a;
}
inline void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

}  // namespace VelmarTools::UI::UIUtils
