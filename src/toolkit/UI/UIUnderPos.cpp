/*
 * Collects the interface nodes hit by raycasts at the finger or pointer positions and drops those
 * whose root is the game's world. The finger queries share one cached list, while a query for a
 * given position casts anew.
 */
#include "toolkit/UI/UIUnderPos.h"

#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace VelmarTools::UI {

bool UIUnderPos::FingersAboveUI() {
    bool above = false;
    IterateUIUnderFingers([&](Node&) { above = true; });
    return above;
}

void UIUnderPos::IterateUIUnderFingers(const Visitor& onUIUnderPos) {
    // The first call at a new time rescans; later calls at that same time reuse the list.
    if (underFingersLastTime < Time::realTime()) {
        underFingersLastTime = Time::realTime();
        uiUnderFingers.clear();
        const Visitor collect = [this](Node& hit) { uiUnderFingers.emplace_back(hit); };
        if (Device::facts().mouseIsFinger) {
            for (const Finger& finger : Input::fingers())
                IterateUIUnderPos(finger.position, collect);
        } else {
            IterateUIUnderPos(Input::pointerPosition(), collect);
        }
    }
    for (const Ref<Node>& hit : uiUnderFingers) {
        // A node may have been destroyed since the scan, as the list holds references and not the
        // nodes themselves.
        if (hit) onUIUnderPos(*hit);
    }
}

void UIUnderPos::IterateUIUnderPos(Vec2 screenPos, const Visitor& onUIUnderPos) const {
    if (!EventSystem::current()) return;
    for (const Ref<Node>& hit : EventSystem::RaycastAll(screenPos)) {
        if (!hit) continue;
        const Node* root = &hit->root();
        // The world can be given as a root node or as a canvas on that node; a match with either
        // excludes the hit.
        const bool isWorld =
            rootTransformOfWorld == root || (rootOfWorld && &rootOfWorld->node() == root);
        if (!isWorld) onUIUnderPos(*hit);
    }
}

}  // namespace VelmarTools::UI
