/*
 * Opens the SDL window with its OpenGL ES 3 context and fits a 9:16 drawing area into it. The
 * constructor runs Open, and Close releases the result, also when Open fails halfway. In each
 * frame SyncScreen passes size and display to Screen before the drawing, and Present swaps the
 * buffers after it. Window units, drawable pixels and screen pixels are three different measures;
 * FitScreen and the two ToScreen methods lead from one to the next.
 */
#include "engine/host/GlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/host/App.h"
#include "engine/host/Screen.h"

namespace Engine {
namespace {

constexpr int titleBarAllowance = 64;
constexpr Vec2i minWindowSize{90, 160};

// Rounds down: a height of 1080 gives 1080 * 1080 / 1920 = 607.
int PortraitWidth(int height) {
    return height * Screen::layoutWidth / Screen::layoutHeight;
}

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// Counts whole 9:16 steps, so the ratio stays exact. A usable desktop of 1920 x 1080 gives
// min(213, 63) = 63 steps, a window of 567 x 1008. On a tiny desktop the minimum size wins, even
// if it does not fit.
Vec2i LargestPortraitSize() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) Fail("Cannot measure the display");
    const int steps = std::min(desktop.w / 9, (desktop.h - titleBarAllowance) / 16);
    return glm::max(Vec2i(9, 16) * steps, minWindowSize);
}

void StartVideo(bool offscreen) {
    // Each finger and each click must arrive once, as what it is.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SDL would otherwise install its own handlers for SIGINT and SIGTERM; CatchQuitSignals
    // handles these.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Left to itself, SDL falls back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    // Only the override priority beats a driver named in the environment; the plain hint above
    // gives way to it.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display at DISPLAY or WAYLAND_DISPLAY");
}

// A driver that is unloaded loses its global tables, which a leak checker then reports.
void KeepLibrariesLoaded() {
    // RTLD_NOLOAD loads nothing new; together with RTLD_NODELETE it pins what is already loaded.
    for (const link_map* library = _r_debug.r_map; library; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

// A window of 1920 x 1080 gets a screen 607 wide, starting at x = 656. Both sides are at least 1,
// so an empty window still gives a usable viewport.
Viewport FitScreen(Vec2i window) {
    const int width = std::max(1, std::min(window.x, PortraitWidth(window.y)));
    return {(window.x - width) / 2, 0, width, std::max(1, window.y)};
}

GlWindow::GlWindow(const WindowOptions& options) {
    try {
        Open(options);
    } catch (...) {
        // The destructor does not run when a constructor throws, so this releases what Open had
        // made so far.
        Close();
        throw;
    }
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Open(const WindowOptions& options) {
    StartVideo(options.offscreen);
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Shown only once complete: on X11, setting the minimum size moves the window back to where it
    // was made, undoing any move made since it appeared.
    const Vec2i size = options.size ? *options.size : LargestPortraitSize();
    window_ = SDL_CreateWindow(
        std::string(App::productName()).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) Fail("Cannot open a window with OpenGL ES 3");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("No OpenGL ES 3");
    SDL_SetWindowMinimumSize(window_, minWindowSize.x, minWindowSize.y);
    SDL_ShowWindow(window_);
}

void GlWindow::Close() {
    // Must come before the calls below, which may unload the driver.
    KeepLibrariesLoaded();
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i GlWindow::pixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

// Flips y to point up and moves the origin to the screen's lower left corner. With 1920 x 1080
// pixels, (0.5, 0.25) becomes pixel (960, 810) and then (304, 810). A place on the left bar gets a
// negative x.
Vec2 GlWindow::ToScreen(Vec2 normalized) const {
    const Vec2 pixel = Vec2(normalized.x, 1 - normalized.y) * Vec2(pixelSize());
    const Viewport screen = viewport();
    return pixel - Vec2(screen.x, screen.y);
}

Vec2 GlWindow::ToScreen(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    // The half aims at the middle of the window unit: in a window 800 units and 1600 pixels wide,
    // x = 0 gives pixel 1.
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

void GlWindow::SyncScreen() {
    if (const auto wanted = Screen::TakeRequestedResolution()) {
        int height = 0;
        SDL_GetWindowSize(window_, nullptr, &height);
        // Requests are in pixels, but SDL sizes windows in its own units. At a density of 2, a
        // wish for 1080 x 1920 sets 540 x 960.
        const float density = float(pixelSize().y) / float(height);
        SDL_SetWindowSize(window_, RoundToInt(float(wanted->width) / density),
                          RoundToInt(float(wanted->height) / density));
    }
    const Viewport screen = viewport();
    Screen::setSize(screen.width, screen.height);
    const int display = SDL_GetWindowDisplayIndex(window_);
    // As display_ starts at -1, the first call describes the display; later ones do so only after
    // a move to another.
    if (std::exchange(display_, display) != display) DescribeDisplay();
}

void GlWindow::DescribeDisplay() {
    const auto refreshRate = [](const SDL_DisplayMode& mode) {
        return mode.refresh_rate > 0 ? mode.refresh_rate : Resolution().refreshRate;
    };
    std::vector<Resolution> supported;
    SDL_DisplayMode mode{};
    for (int i = 0; SDL_GetDisplayMode(display_, i, &mode) == 0; ++i) {
        const Resolution portrait{FitScreen({mode.w, mode.h}).width, mode.h, refreshRate(mode)};
        // Different modes can give the same portrait size: 1920 x 1080 and 1440 x 1080 both become
        // 607 x 1080.
        if (!std::ranges::count(supported, portrait)) supported.push_back(portrait);
    }
    // On failure the zeroed mode makes refreshRate fall back to 60.
    if (SDL_GetCurrentDisplayMode(display_, &mode) != 0) mode = {};
    Screen::DescribeDisplay(refreshRate(mode), std::move(supported));
}

bool GlWindow::isMinimized() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void GlWindow::Present() {
    // A driver may refuse; the main loop holds the frame rate either way.
    const int count = Screen::vSyncCount();
    // Screen's count is never negative, so the initial -1 makes the first call set the interval. A
    // refused count is not tried again until it changes.
    if (std::exchange(vSyncCount_, count) != count) SDL_GL_SetSwapInterval(count);
    SDL_GL_SwapWindow(window_);
}

}  // namespace Engine
