#pragma once

#include <filesystem>
#include <vector>

#include "debug/items/Bindings.h"

namespace VelmarTools::DebugTools {

// Both give the whole machine's load since their last reading, in percent.

namespace CPUPC {
/// From the times of all processes; 0 at the first reading, and when they cannot be listed.
int ReadCPUPC();
}  // namespace CPUPC

namespace CPUAndroid {
/// From the kernel's own counters, at first since it started; -1 when they cannot be read.
int ReadCPUAndroid(const std::filesystem::path& counters = "/proc/stat");
}  // namespace CPUAndroid

class PerformanceStatsView : public Component {
public:
    TextOrRichText text;
    float updateInterval = 1;  ///< Real seconds.

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float nextUpdateTime = 0;
};

class ShowFPS : public Component {
public:
    float updateInterval = 1;     ///< Real seconds.
    float integrationPeriod = 3;  ///< The mean is over this many.
    // These three may be empty.
    TextOrRichText text;
    Ref<Toggle> fpsToggle;
    Ref<Node> showFPSParent;

    int fps = 0;
    float fpsFloat = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<float> dts;
    float updateTime = 0;
};

}  // namespace VelmarTools::DebugTools
