/*
 * Measures in whole pixels how far the safe area stays from each screen edge, then lets a table
 * keyed by device model overrule the top margin.
 */
#include "toolkit/UI/layout/ScreenSettings.h"

#include "engine/host/Device.h"
#include "engine/host/Screen.h"

namespace VelmarTools::UI {

const std::map<std::string, int>& ScreenSettings::hardcodedNotchSize() {
    static const std::map<std::string, int> sizes{
        {"HUAWEI EML-L29", 100}, {"iPhone10,3", 90}, {"iPhone10,6", 90}, {"iPhone11,8", 90},
        {"iPhone11,2", 90},      {"iPhone11,6", 90}, {"iPhone12,1", 90}, {"iPhone12,5", 90},
        {"iPhone12,3", 90},      {"iPhone12,8", 90},
    };
    return sizes;
}

ScreenMargins ScreenSettings::margins() {
    const Rect safe = Screen::safeArea();
    // The far corner gives the top and right margins, the near one the bottom and left. On a
    // 1000x2000 screen, a safe area from (0, 50) to (1000, 1900) leaves 100 at the top and 50 at
    // the bottom.
    const Vec2 beyond = Screen::size() - safe.max();
    return ApplyHardcodedMargins({.topMargin = RoundToInt(beyond.y),
                                  .bottomMargin = RoundToInt(safe.y),
                                  .leftMargin = RoundToInt(safe.x),
                                  .rightMargin = RoundToInt(beyond.x)});
}

ScreenMargins ScreenSettings::ApplyHardcodedMargins(ScreenMargins margins) {
    const auto found = hardcodedNotchSize().find(Device::facts().model);
    // A listed model loses its measured top margin even if that was larger; the other three
    // margins stay as passed in.
    if (found != hardcodedNotchSize().end()) margins.topMargin = found->second;
    return margins;
}

}  // namespace VelmarTools::UI
