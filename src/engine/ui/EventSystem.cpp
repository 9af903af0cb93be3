/*
 * Turns the pointer's state into calls on the handlers of interface nodes. `ProcessInput` casts
 * one ray a frame when something has happened, and passes the hit on to hovering, pressing,
 * dragging, releasing and the wheel, in that order. A press goes to the nearest ancestor that
 * handles it, while a drag looks for its own taker from the pressed graphic upwards and may end
 * the press. Nodes are remembered as `Ref`, because handlers can destroy them between two steps.
 * Enabled systems form a stack, and the last one is current.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

namespace Engine {
namespace {

PerRun<std::vector<Ref<EventSystem>>> enabledSystems;

/// Handlers may destroy anything, the node and one another included.
template <class Handler, class... Params, class... Args>
void Send(const Ref<Node>& node, void (Handler::*method)(Params...), const Args&... args) {
    // Callers rely on this: an unset `pressed_`, `dragged_` or `forwarded_` can be sent to without
    // a check.
    if (!node) return;
    // Walks a copy, since a handler may change the node's component list. Whether a component runs
    // is asked just before its turn, as an earlier handler may have stopped it.
    for (Component* component : std::vector(node->components())) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->isRunning()) Guarded([&] { (handler->*method)(args...); });
    }
}

template <class Handler>
Node* NearestWith(Node* node) {
    while (node && !FindEnabled<Handler>(*node)) node = node->parent();
    return node;
}

bool TakesDrag(const Node& node, const PointerEvent& event) {
    return std::ranges::any_of(node.components(), [&](const Component* component) {
        const auto* handler = dynamic_cast<const DragHandler*>(component);
        return handler && component->isRunning() && handler->TakesDrag(event);
    });
}

// The node itself comes first and the root last.
std::vector<Ref<Node>> WithAncestors(Node* node) {
    std::vector<Ref<Node>> chain;
    for (; node; node = node->parent()) chain.emplace_back(node);
    return chain;
}

bool WasCancelled() {
    return std::ranges::count(Input::fingers(), FingerPhase::Cancelled, &Finger::phase) > 0;
}

}  // namespace

EventSystem* EventSystem::current() {
    return enabledSystems->empty() ? nullptr : enabledSystems->back().get();
}

std::vector<Ref<Node>> EventSystem::RaycastAll(Vec2 screenPoint) {
    // Pending layout changes must be applied first, or the ray would be tested against outdated
    // rectangles.
    FlushLayouts();
    std::vector<Ref<Node>> hits;
    const auto& canvases = Service<UiSystem>().SortedCanvases();
    // The canvases are walked from last to first, so that hits on the topmost canvas come first.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        RaycastCanvas(**canvas, screenPoint, hits);
    }
    return hits;
}

Node* EventSystem::Raycast(Vec2 screenPoint) {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().get();
}

bool EventSystem::IsPointerOverUi() {
    const EventSystem* system = current();
    if (system && system->uiPressFrame_ == Time::frameCount()) return true;
    return Raycast(Input::pointerPosition()) != nullptr;
}

Node* EventSystem::PressTargetAt(Vec2 screenPoint) {
    return NearestWith<PressHandler>(Raycast(screenPoint));
}

void EventSystem::SendPointerDown(Node& node, const PointerEvent& event) {
    // Remembered so that `EndPress` can send this node its release as well.
    if (EventSystem* system = current()) system->forwarded_ = node;
    Send(node, &PressHandler::OnPointerDown, event);
}

void EventSystem::ProcessInput() {
    // Must be taken before the position is overwritten on the next line.
    event_.delta = Input::pointerPosition() - event_.position;
    event_.position = Input::pointerPosition();
    const bool moved = event_.delta != Vec2(0);
    // Settled before `Press` can set `held_`. A tap that begins and ends within one frame is
    // therefore pressed now and released in the next.
    const bool released = held_ && !Input::pointerHeld();
    const bool wheeled = Input::wheel() != Vec2(0);
    // Without news there is no ray cast, so a graphic that moves under a resting pointer is not
    // entered or left until the pointer does something.
    if (!moved && !released && !wheeled && !Input::pointerPressed()) return;

    const Ref<Node> hit = Raycast(event_.position);
    Hover(hit.get());
    if (Input::pointerPressed()) {
        Press(hit.get());
    } else if (held_ && moved) {
        Drag();
    }
    // A cancelled touch is released over nothing, which ends the press and the drag without a
    // click.
    if (released) Release(WasCancelled() ? nullptr : hit.get());
    if (wheeled) Send(NearestWith<WheelHandler>(hit.get()), &WheelHandler::OnWheel, Input::wheel());
}

void EventSystem::OnEnable() {
    enabledSystems->emplace_back(*this);
}

void EventSystem::OnDisable() {
    // Taken off the stack before the handlers below are told, so they no longer see this system as
    // current. They get the release and the exit, but no click.
    std::erase(*enabledSystems, Ref(*this));
    Release(nullptr);
    Hover(nullptr);
}

void EventSystem::Hover(Node* hit) {
    const auto after = WithAncestors(hit);
    // The new chain is stored before any handler runs. Moving between two buttons of one panel
    // sends an exit to the first and an enter to the second; the panel is in both chains and hears
    // nothing.
    const auto before = std::exchange(hovered_, after);
    for (const auto& node : before) {
        if (std::ranges::count(after, node) == 0) Send(node, &HoverHandler::OnPointerExit, event_);
    }
    for (const auto& node : after) {
        if (std::ranges::count(before, node) == 0)
            Send(node, &HoverHandler::OnPointerEnter, event_);
    }
}

void EventSystem::Press(Node* hit) {
    held_ = true;
    passedThreshold_ = false;
    event_.pressPosition = event_.position;
    pressedGraphic_ = hit;
    pressed_ = NearestWith<PressHandler>(hit);
    // Noted before the handlers run, because they may remove the graphic that was hit.
    if (hit) uiPressFrame_ = Time::frameCount();
    for (const auto& node : WithAncestors(hit)) Send(node, &DragHandler::OnDragMayBegin);
    Send(pressed_, &PressHandler::OnPointerDown, event_);
}

void EventSystem::Drag() {
    if (!passedThreshold_) {
        const auto* own = pressed_ ? FindEnabled<DragHandler>(*pressed_) : nullptr;
        const float travelled = glm::distance(event_.position, event_.pressPosition);
        // The threshold is in layout units and the distance in pixels: at an overlay scale of 1.5
        // it takes 30 pixels. Once passed it stays passed for this press, so a taker is looked for
        // just once.
        passedThreshold_ =
            travelled >= dragThreshold * Canvas::overlayScale() || (own && own->dragsAtOnce());
        if (passedThreshold_) BeginDrag();
    }
    Send(dragged_, &DragHandler::OnDrag, event_);
}

void EventSystem::BeginDrag() {
    Node* taker = pressedGraphic_.get();
    while (taker && !TakesDrag(*taker, event_)) taker = taker->parent();
    // With no taker the press goes on and can still end in a click.
    if (!taker) return;
    dragged_ = taker;
    // When another node takes the drag, such as a list around a button, the pressed one hears the
    // pointer go up now and gets no click later.
    if (pressed_ != dragged_) EndPress();
    Send(dragged_, &DragHandler::OnDragBegin, event_);
}

void EventSystem::EndPress() {
    // Both fields are emptied before their handlers are called, so a second `EndPress` does not
    // repeat the release.
    Send(std::exchange(pressed_, nullptr), &PressHandler::OnPointerUp, event_);
    Send(std::exchange(forwarded_, nullptr), &PressHandler::OnPointerUp, event_);
}

void EventSystem::Release(Node* hit) {
    held_ = false;
    // Must be worked out before `EndPress` clears `pressed_`. The click needs the release to lead
    // to the same press handler as the press did.
    const Ref<Node> clicked = pressed_ == NearestWith<PressHandler>(hit) ? pressed_ : nullptr;
    EndPress();
    Send(clicked, &PressHandler::OnPointerClick, event_);
    Send(std::exchange(dragged_, nullptr), &DragHandler::OnDragEnd, event_);
}

}  // namespace Engine
