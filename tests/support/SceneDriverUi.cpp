/*
 * Finds controls by label text or node name, and works out whether and where a pointer can press
 * them. Matches lists the candidates, and AimAt gives for each either a point that the event
 * system confirms or the obstacle in words. Press and CanPress both decide by AimAt, and ScrollTo
 * turns the wheel until CanPress agrees. Sees asks for less: a match must be shown, but may be
 * covered or off the screen.
 */
#include <fmt/format.h>
#include <algorithm>

#include "engine/host/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Ui.h"
#include "support/SceneDriver.h"

namespace Testing {
namespace {

using namespace Engine;

/// Where to click, or why there is no such place.
struct Aim {
    Vec2 point{0};
    std::string obstacle;
};

std::vector<Node*> Matches(std::string_view textOrName) {
    FlushLayouts();
    std::vector<Node*> found;
    // Inactive nodes are included so that a hidden control is reported as hidden and not as
    // missing.
    for (const auto* rect : Scene::current().FindAll<RectTransform>(Inactive::Include)) {
        const auto* label = FindEnabled<Label>(rect->node());
        if (rect->node().name == textOrName || (label && label->text() == textOrName)) {
            found.push_back(&rect->node());
        }
    }
    return found;
}

bool IsShown(const Node& node) {
    // A disabled canvas or a fully transparent group hides everything below it, so the whole chain
    // of parents is checked. A disabled group is passed over, whatever its alpha.
    for (const Node* above = &node; above; above = above->parent()) {
        const auto* canvas = above->Find<Canvas>();
        const auto* group = FindEnabled<InputGroup>(*above);
        if ((canvas && !canvas->enabled()) || (group && group->alpha <= 0)) return false;
    }
    // ScreenCenter dereferences the canvas above a node, so a node without one must not count as
    // shown.
    return node.activeInScene() && !node.isDoomed() && Canvas::Above(node);
}

Vec2 ScreenCenter(Node& node) {
    return Canvas::Above(node)->WorldToScreen(RectOf(node).worldCenter());
}

Aim AimAt(Node& node) {
    const auto blocked = [&](const std::string& why) { return Aim{{}, node.path() + " " + why}; };
    if (!IsShown(node)) return blocked("is hidden");
    // The match may be a label inside a button, so the search climbs to the nearest node with an
    // enabled press handler.
    Node* control = &node;
    while (control && !FindEnabled<PressHandler>(*control)) control = control->parent();
    if (!control) return blocked("is no control");
    const auto* selectable = control->Find<Selectable>();
    if (selectable && !selectable->IsInteractable()) return blocked("is disabled");

    const Rect screen = Rect::FromMinMax({0, 0}, Screen::size());
    // The centre of the match is tried first, then that of the control, which helps when a label
    // is partly covered. A point counts only if a press there would reach this very control.
    for (const Vec2& point : {ScreenCenter(node), ScreenCenter(*control)}) {
        if (screen.Contains(point) && EventSystem::PressTargetAt(point) == control) {
            return {point, ""};
        }
    }
    if (!screen.Contains(ScreenCenter(node))) return blocked("is off the screen");
    const Node* top = EventSystem::Raycast(ScreenCenter(node));
    return blocked(top ? "is covered by " + top->path() : "is clipped or stops no pointer");
}

Aim AimAt(std::string_view textOrName) {
    std::string obstacles;
    // Of several matches the first that can be pressed wins, and the obstacles of the others
    // matter only when none can.
    for (Node* node : Matches(textOrName)) {
        const Aim aim = AimAt(*node);
        if (aim.obstacle.empty()) return aim;
        obstacles += "\n  " + aim.obstacle;
    }
    return {{},
            fmt::format("Cannot press \"{}\":{}", textOrName,
                        obstacles.empty() ? " there is no such label or node" : obstacles)};
}

}  // namespace

void SceneDriver::Press(std::string_view textOrName) {
    const Aim aim = AimAt(textOrName);
    // A failed assertion leaves the function here, so nothing is tapped.
    ASSERT_TRUE(aim.obstacle.empty()) << aim.obstacle;
    TapAt(aim.point);
}

testing::AssertionResult SceneDriver::CanPress(std::string_view textOrName) const {
    const Aim aim = AimAt(textOrName);
    return testing::AssertionResult(aim.obstacle.empty()) << aim.obstacle;
}

void SceneDriver::ScrollTo(std::string_view textOrName) {
    constexpr int mostNotches = 500;
    const auto matches = Matches(textOrName);
    const auto found = std::ranges::find_if(
        matches, [](Node* node) { return IsShown(*node) && node->FindInParents<ScrollView>(); });
    ASSERT_NE(found, matches.end()) << "No scroll view shows \"" << textOrName << '"';
    const Ref<Node> node = *found;
    const Ref<ScrollView> view = node->FindInParents<ScrollView>();
    // The wheel event carries no position, so the pointer has to be over the view first.
    MoveTo(ScreenCenter(view->node()));
    for (int i = 0; i < mostNotches && !CanPress(textOrName); ++i) {
        const Vec2 way = ScreenCenter(*node) - ScreenCenter(view->node());
        // The direction is worked out anew each time, so a turn too far is taken back. In a
        // vertical view, a target 500 below the centre gives -0.5; in a horizontal one, a target
        // 200 to the right gives -0.5 as well.
        TurnWheel(std::copysign(0.5f, view->vertical ? way.y : -way.x));
    }
    EXPECT_TRUE(CanPress(textOrName));
}

bool SceneDriver::Sees(std::string_view textOrName) const {
    return std::ranges::any_of(Matches(textOrName), [](Node* node) { return IsShown(*node); });
}

}  // namespace Testing
