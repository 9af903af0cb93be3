/*
 * Raycasts the interface at the current pointer position and reports whether anything was hit.
 */
#include "game/widgets/MouseTouchUtils.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace Brova::MouseTouchUtils {

bool PointIsOverUI() {
    return Engine::EventSystem::Raycast(Engine::Input::pointerPosition()) != nullptr;
}

}  // namespace Brova::MouseTouchUtils
