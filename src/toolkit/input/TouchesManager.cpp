/*
 * Rebuilds the set of current touches once a frame from the engine's fingers, or from the held
 * pointer when there are none. Each is matched by id to a known touch or added as a new one, and
 * the `exists` marks then tell whether a touch has ended.
 */
#include "toolkit/input/TouchesManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "toolkit/collections/Queries.h"

namespace VelmarTools {

std::shared_ptr<Touch> TouchesManager::GetTouch(int id) const {
    return Utils::Find(touches, [id](const auto& touch) { return touch->id == id; });
}

std::shared_ptr<Touch> TouchesManager::AddTouch(int id, Vec2 screenPos) {
    onInputDown.Raise();
    EnsureCamera();
    const Vec3 worldPos = worldCamera ? worldCamera->ScreenToWorld(screenPos) : Vec3(0);
    return touches.emplace_back(std::make_shared<Touch>(id, screenPos, worldPos));
}

void TouchesManager::EnsureCamera() {
    if (!worldCamera) worldCamera = Camera::main();
}

void TouchesManager::UpdateTouches() {
    if (!inputEnabled) return touches.clear();

    for (const auto& touch : touches) touch->exists = false;
    if (Input::fingers().empty() && Input::pointerHeld()) {
        Track(Touch::mouseId, Input::pointerPosition());
    }
    for (const Finger& finger : Input::fingers()) Track(finger.id, finger.position);
    if (!std::ranges::all_of(touches, &Touch::exists)) touches.clear();
}

void TouchesManager::Track(int id, Vec2 screenPos) {
    std::shared_ptr<Touch> touch = GetTouch(id);
    if (!touch) touch = AddTouch(id, screenPos);
    // A touch just added was built at this same position, so its delta stays zero.
    touch->ChangeCurrScreenCoo(screenPos);
    touch->exists = true;
}

}  // namespace VelmarTools
