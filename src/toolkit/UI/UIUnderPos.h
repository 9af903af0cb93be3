#pragma once

#include <functional>

#include "engine/ui/Canvas.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools::UI {

/// Finds the interface under the fingers, leaving out what belongs to the game's world.
class UIUnderPos : public BehaviourHasInstance<UIUnderPos> {
public:
    using Visitor = std::function<void(Node&)>;

    Ref<Canvas> rootOfWorld;
    Ref<Node> rootTransformOfWorld;

    bool FingersAboveUI();
    /// Scans once a frame. On a device without touch, the mouse counts even when it is not held.
    void IterateUIUnderFingers(const Visitor& onUIUnderPos);
    /// The topmost first; nothing without an event system.
    void IterateUIUnderPos(Vec2 screenPos, const Visitor& onUIUnderPos) const;

private:
    std::vector<Ref<Node>> uiUnderFingers;
    float underFingersLastTime = -1;
};

}  // namespace VelmarTools::UI
