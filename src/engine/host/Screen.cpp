/*
 * Holds what the game knows of its screen, in one ScreenState for each run. The window writes
 * size, refresh rate and modes; scripts read them and leave wishes, which the window collects in
 * SyncScreen and Present. Nothing here touches the window itself.
 */
#include "engine/host/Screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/PerRun.h"

namespace Engine {
namespace {

struct ScreenState {
    // Stands until a size is set, so a run without a window sees 1080 x 1920 at 60 Hz.
    Resolution resolution{Screen::layoutWidth, Screen::layoutHeight};
    std::vector<Resolution> supported;
    std::optional<Resolution> requested;
    std::optional<ScreenOrientation> orientation;
    std::optional<Rect> safeArea;
    int vSyncCount = 1;
};

ScreenState& State() {
    return Service<ScreenState>();
}

}  // namespace

std::string ToString(const Resolution& resolution) {
    return fmt::format("{} x {} @ {}Hz", resolution.width, resolution.height,
                       resolution.refreshRate);
}

namespace Screen {

int width() {
    return State().resolution.width;
}
int height() {
    return State().resolution.height;
}
Vec2 size() {
    return Vec2(width(), height());
}

// Leaves the refresh rate alone; that comes from DescribeDisplay.
void setSize(int width, int height) {
    State().resolution.width = width;
    State().resolution.height = height;
}

ScreenOrientation orientation() {
    // A square screen counts as portrait.
    return State().orientation.value_or(width() > height() ? ScreenOrientation::LandscapeLeft
                                                           : ScreenOrientation::Portrait);
}

void setOrientation(ScreenOrientation orientation) {
    State().orientation = orientation;
}

Rect safeArea() {
    return State().safeArea.value_or(Rect::FromMinMax({0, 0}, size()));
}
void setSafeArea(Rect area) {
    State().safeArea = area;
}

Resolution resolution() {
    return State().resolution;
}

std::vector<Resolution> supportedResolutions() {
    // Never empty: without a list from the display, the current resolution is the one choice.
    return State().supported.empty() ? std::vector{resolution()} : State().supported;
}

void RequestResolution(const Resolution& resolution) {
    // A size that is not positive is ignored, and a newer request replaces one not yet taken.
    if (resolution.width > 0 && resolution.height > 0) State().requested = resolution;
}

int vSyncCount() {
    return State().vSyncCount;
}
void setVSyncCount(int count) {
    // Out of range counts move to the nearest limit: -1 becomes 0 and 7 becomes 4.
    State().vSyncCount = std::clamp(count, 0, 4);
}

void DescribeDisplay(int refreshRate, std::vector<Resolution> supported) {
    State().resolution.refreshRate = refreshRate;
    State().supported = std::move(supported);
}

std::optional<Resolution> TakeRequestedResolution() {
    // Clears the request as it hands it over, so the window resizes once and the user can still
    // resize it afterwards.
    return std::exchange(State().requested, std::nullopt);
}

}  // namespace Screen
}  // namespace Engine
