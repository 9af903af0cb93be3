#pragma once

#include <ostream>

#include "engine/core/Math.h"
#include "engine/host/Screen.h"
#include "engine/ui/UiComponent.h"
#include "support/SceneDriver.h"

namespace Testing {

/// A phone's screen: its size in layout units, and the notch and bar that its safe area leaves out.
struct ScreenShape {
    const char* name;
    Engine::Vec2i size;
    float notch;
    float bottomBar;

    void ApplyTo(SceneDriver& scene) const {
        scene.Resize(size.x, size.y);
        Engine::Screen::setSafeArea(Engine::Rect::FromMinMax(
            {0, bottomBar}, Engine::Screen::size() - Engine::Vec2(0, notch)));
    }
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// The upright box round a piece that may be turned.
inline Engine::Rect OnScreen(const Engine::UiComponent& piece) {
    const auto corners = piece.rectTransform().worldCorners();
    Engine::Vec2 low = corners[0], high = corners[0];
    for (const Engine::Vec3& corner : corners) {
        low = glm::min(low, Engine::Vec2(corner));
        high = glm::max(high, Engine::Vec2(corner));
    }
    return Engine::Rect::FromMinMax(low, high);
}

}  // namespace Testing
