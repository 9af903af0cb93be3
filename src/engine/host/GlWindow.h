#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/FrameRenderer.h"

struct SDL_Window;

namespace Engine {

/// The full height, and the full width up to 9:16. What is left at the sides is bars.
Viewport FitScreen(Vec2i window);

struct WindowOptions {
    std::optional<Vec2i> size;  ///< The largest 9:16 that fits the desktop when empty.
    bool offscreen = false;     // Needs no display.
};

/// The program's one window. Its OpenGL ES 3 context is current for as long as it lives.
class GlWindow {
public:
    /// Throws std::runtime_error, naming what is missing.
    explicit GlWindow(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    Vec2i pixelSize() const;
    Viewport viewport() const { return FitScreen(pixelSize()); }

    /// From 0..1 across the window, with y down, to screen pixels.
    Vec2 ToScreen(Vec2 normalized) const;
    /// From the window's own coordinates, which are not pixels on a dense display.
    Vec2 ToScreen(int x, int y) const;

    /// Makes `Screen` describe this window, and carries out what scripts asked of it.
    void SyncScreen();
    bool isMinimized() const;

    /// Shows what was drawn, after the vertical sync that `Screen` asks for.
    void Present();

private:
    void Open(const WindowOptions& options);
    void Close();
    void DescribeDisplay();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int vSyncCount_ = -1;
    int display_ = -1;
};

}  // namespace Engine
