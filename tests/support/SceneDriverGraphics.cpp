/*
 * Makes an offscreen window and a renderer at first use, keeps them with the driver, and captures
 * pictures at the screen's size, not the window's.
 */
#include "engine/host/GlWindow.h"
#include "engine/host/Screen.h"
#include "engine/render/FrameRenderer.h"
#include "support/SceneDriver.h"

namespace Testing {

using namespace Engine;

struct SceneDriver::Graphics {
    // Declared before the renderer, so it is built first and destroyed last.
    GlWindow window{{.size = Vec2i(90, 160), .offscreen = true}};
    FrameRenderer renderer;
};

FrameRenderer& SceneDriver::renderer() {
    if (!graphics_) graphics_ = std::make_shared<Graphics>();
    return graphics_->renderer;
}

void SceneDriver::Screenshot(const std::filesystem::path& file) {
    renderer().Capture(Screen::width(), Screen::height()).SavePng(file);
}

}  // namespace Testing
