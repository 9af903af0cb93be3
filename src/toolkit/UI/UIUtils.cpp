/*
 * Climbs from a node to its root canvas, and takes that canvas's camera or falls back to the main
 * one.
 */
#include "toolkit/UI/UIUtils.h"

#include "engine/render/Camera.h"

namespace VelmarTools::UI::UIUtils {

Canvas& GetRootCanvas(const Node& node) {
    return Ref(Canvas::Above(node))->root();
}

Camera* GetUICamera(const Node& node) {
    const Ref<Camera>& own = GetRootCanvas(node).worldCamera;
    return own ? own.get() : Camera::main();
}

}  // namespace VelmarTools::UI::UIUtils
