#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Ui.h"
#include "support/SceneDriver.h"

namespace Engine {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

/// One overlay, on a screen where a unit is a pixel.
struct UiFixture : testing::Test {
    /// Its clicks are written to `events`.
    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {0, 0}) {
        auto& button = CreateUi<Image>(parent, name, {200, 100}, position).node().Add<Button>();
        button.onClick.Subscribe(button, [this, name] { events.push_back(name); });
        return button;
    }

    static Vec2 CenterOf(const Component& component) {
        return RectOf(component.node()).worldCenter();
    }

    std::vector<std::string> events;
    Testing::SceneDriver game;
    Node& screen = Canvas::Create("Screen").node();
};

}  // namespace Engine
