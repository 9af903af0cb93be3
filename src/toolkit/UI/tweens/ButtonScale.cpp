/*
 * Pointer events only choose a target scale; each frame moves the node's scale towards it.
 */
#include "toolkit/UI/tweens/ButtonScale.h"

#include "engine/core/Time.h"

namespace VelmarTools::UI {

void ButtonScale::OnPointerDown(const PointerEvent& event) {
    targetScale = scale;
    PointerTrigger::OnPointerDown(event);
}

void ButtonScale::OnPointerUp(const PointerEvent& event) {
    targetScale = 1;
    PointerTrigger::OnPointerUp(event);
}

void ButtonScale::OnFrame() {
    // The step is linear: at speed 5, growing from 1 to 1.2 takes 0.04 seconds.
    currScale = MoveTowards(currScale, targetScale, speed * Time::deltaTime());
    node().setLocalScale(currScale);
}

}  // namespace VelmarTools::UI
