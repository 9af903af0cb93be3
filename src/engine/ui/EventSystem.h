#pragma once

#include <vector>

#include "engine/ui/Pointer.h"

namespace Engine {

/// Hands the pointer's doings to the interface, at the start of each frame. While none is enabled,
/// nothing can be pressed. A scene that has a canvas and no event system is given one.
class EventSystem : public Component {
public:
    /// How far the pointer moves, in layout units, before a press becomes a drag.
    static constexpr float dragThreshold = 20;

    /// The one enabled last; null when none is enabled.
    static EventSystem* current();

    /// The nodes whose graphics stop the pointer at a screen pixel, the topmost first.
    static std::vector<Ref<Node>> RaycastAll(Vec2 screenPoint);
    /// The topmost of them, or null.
    static Node* Raycast(Vec2 screenPoint);
    /// Also true for the rest of a frame in which a press made its graphic vanish.
    static bool IsPointerOverUi();

    /// The node that a press at a screen pixel would go to, or null.
    static Node* PressTargetAt(Vec2 screenPoint);
    /// Tells the node's own press handlers that the pointer went down; they hear of its release
    /// too.
    static void SendPointerDown(Node& node, const PointerEvent& event);

    /// Called once a frame, on the current one.
    void ProcessInput();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hover(Node* hit);
    void Press(Node* hit);
    void Drag();
    void BeginDrag();
    void EndPress();
    void Release(Node* hit);

    PointerEvent event_;
    bool held_ = false;
    bool passedThreshold_ = false;
    std::int64_t uiPressFrame_ = -1;
    Ref<Node> pressedGraphic_;
    Ref<Node> pressed_;
    Ref<Node> forwarded_;
    Ref<Node> dragged_;
    std::vector<Ref<Node>> hovered_;
};

}  // namespace Engine
