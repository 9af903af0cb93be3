#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

class Camera;

/// A rectangle of pixels from the bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Viewport&) const = default;
};

/// Draws the running game: cameras by depth, then overlays, then what goes over the UI.
///
/// It owns all that lives on the GPU, so an OpenGL ES 3 context (no depth or stencil needed) must
/// be current from its construction to its destruction. At most one exists at a time; it may be
/// made at any point of a run, and may outlive runs.
class FrameRenderer {
public:
    FrameRenderer();
    ~FrameRenderer();

    /// Null while the game runs without graphics.
    static FrameRenderer* current();

    /// Draws the screen into a part of the window's back buffer, and bars around it.
    void Draw(const Viewport& viewport, int windowWidth, int windowHeight);

    /// Draws the screen into a picture of the given size.
    Bitmap Capture(int width, int height);

    /// Draws one camera into its target.
    void Render(Camera& camera);

private:
    struct Passes;
    std::unique_ptr<Passes> passes_;
};

}  // namespace Engine
