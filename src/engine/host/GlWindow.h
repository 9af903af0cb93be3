#pragma once

#include <optional>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

// Pixels of the window, from its bottom left.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenArea&) const = default;
};

// The full height, and the full width up to 9:16. What is left at the sides is bars.
ScreenArea FitScreen(PixelSize window);

struct WindowOptions {
    std::optional<PixelSize> size;  // The largest 9:16 that fits the desktop when empty.
    bool offscreen = false;         // Needs no display, and cannot be resized.
};

// The program's one window. Its OpenGL ES 3 context is current for as long as it lives.
class GlWindow {
public:
    // Throws std::runtime_error, naming what is missing.
    explicit GlWindow(const WindowOptions& options);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    PixelSize pixelSize() const;
    ScreenArea screenArea() const { return FitScreen(pixelSize()); }

    // From 0..1 across the window, with y down, to screen pixels.
    Vec2 ToScreen(Vec2 normalized) const;
    // From the window's own coordinates, which are not pixels on a dense display.
    Vec2 ToScreen(int x, int y) const;

    // Shows what was drawn, after the vertical sync that `Screen` asks for.
    void Present();

    SDL_Window* handle() const { return window_; }

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int vSyncCount_ = -1;
};

}  // namespace Engine
