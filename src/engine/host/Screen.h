#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;  ///< Hz.

    bool operator==(const Resolution&) const = default;
};

std::string ToString(const Resolution& resolution);

/// The part of the window that the game is drawn in, without the bars, in real pixels.
namespace Screen {

inline constexpr int layoutWidth = 1080;
inline constexpr int layoutHeight = 1920;

int width();
int height();
Vec2 size();
/// Called by the window and by tests; scripts ask with `RequestResolution`.
void setSize(int width, int height);

/// Follows the size until it is set.
ScreenOrientation orientation();
void setOrientation(ScreenOrientation orientation);

/// The whole screen until it is set.
Rect safeArea();
void setSafeArea(Rect area);

Resolution resolution();
std::vector<Resolution> supportedResolutions();
/// Resizes the window, which takes effect in a later frame.
void RequestResolution(const Resolution& resolution);

/// Display refreshes that each frame waits for; 0 is no vertical sync.
int vSyncCount();
void setVSyncCount(int count);

/// For the window: what the display can do, and the last `RequestResolution`, given once.
void DescribeDisplay(int refreshRate, std::vector<Resolution> supported);
std::optional<Resolution> TakeRequestedResolution();

}  // namespace Screen
}  // namespace Engine
