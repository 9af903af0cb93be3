/*
 * Gathers memory, processor and frame rate figures and writes them to text fields at intervals of
 * real time. Both processor readers work from differences: each swaps its new reading with the one
 * stored before, so calling one from a second place shortens the span that the first caller sees.
 * The frame rate is a mean over the latest frames, whose durations are collected every frame even
 * when the text is not renewed.
 */
#include "debug/performance/PerformanceStats.h"

#include <fstream>
#include <sstream>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/host/Device.h"
#include "engine/host/Profiler.h"
#include "engine/ui/Toggle.h"
#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools::DebugTools {

namespace {

std::string Megabytes(std::int64_t bytes) {
    // Zero and negative amounts count as unknown; 1572864 bytes give "1.50mb".
    return bytes > 0 ? fmt::format("{:.2f}mb", double(bytes) / (1 << 20)) : "N/A";
}

std::string Statistics() {
    const Profiler::Memory memory = Profiler::memory();
    std::string text = fmt::format("graphicsDeviceType={0}\n", Profiler::graphicsApi());
    text += Profiler::isDebugBuild() ? "debug build\n" : "not a debug build\n";
    text += fmt::format("profiler {}\n", Profiler::enabled() ? "enabled" : "disabled");
    text += fmt::format("CPU UsagePC(does it work?) = \t{0}%\n", CPUPC::ReadCPUPC());
    text += fmt::format("CPU UsageAndroid(does it work?) = \t{0}%\n", CPUAndroid::ReadCPUAndroid());
    text += fmt::format("RAM memory = \t{0}mb\n", Device::facts().memoryMb);
    // OpenGL ES tells nothing of the graphics memory.
    text += "GPU memory = \tN/A\nGPU allocated = \tN/A";
    text += "\ntotal reserved = \t" + Megabytes(memory.reserved);
    text += "\ntotal used = \t" + Megabytes(memory.used);
    text += "\ntotal unused = \t" + Megabytes(memory.reserved - memory.used);
    text += "\ncode heap = \t" + Megabytes(memory.heap);
    text += "\ncode used 1 = \t" + Megabytes(memory.heapUsed);
    // That would be a garbage collector's own count.
    return text + "\ncode used 2 = \tN/A\n";
}

}  // namespace

int CPUPC::ReadCPUPC() {
    // Being local, this type is distinct from the `Reading` in `ReadCPUAndroid`, so the two keep
    // separate stored values.
    struct Reading {
        std::optional<std::chrono::milliseconds> sum;
        float time = 0;
    };
    const Reading now{Profiler::processorTimeOfAllProcesses(), Time::realTime()};
    const Reading before = std::exchange(Service<Reading>(), now);
    // The stored reading starts without a sum, and two readings at the same time would divide by
    // zero.
    if (!now.sum || !before.sum || now.time <= before.time) return 0;

    const std::chrono::duration<double> busy = *now.sum - *before.sum;
    // Two busy seconds within one second on 8 processors are 25 percent.
    const double load =
        busy.count() * 100 / (now.time - before.time) / Device::facts().processorCount;
    // A sum that has fallen since the last reading gives a negative load, shown as 0.
    return int(std::clamp(load, 0.0, 100.0));
}

int CPUAndroid::ReadCPUAndroid(const std::filesystem::path& counters) {
    struct Reading {
        std::int64_t busy = 0, idle = 0;
    };
    std::ifstream file(counters);
    std::string line;
    // Stops at the first line with "cpu", which in the kernel's file holds the totals of all
    // processors. If there is none, the stream has failed and the check below returns -1.
    while (std::getline(file, line) && line.find("cpu") == line.npos) {
    }

    std::istringstream columns(line);
    std::string name;
    std::int64_t user = 0, nice = 0, system = 0, idle = 0, ioWait = 0, irq = 0, softIrq = 0;
    if (!file || !(columns >> name >> user >> nice >> system >> idle >> ioWait >> irq >> softIrq))
        return -1;

    // Waiting for input and output counts as busy here. A rise of 30 in busy and 70 in idle gives
    // 30 percent.
    const Reading now{user + nice + system + ioWait + irq + softIrq, idle};
    const Reading before = std::exchange(Service<Reading>(), now);
    const std::int64_t busy = now.busy - before.busy;
    const std::int64_t total = busy + now.idle - before.idle;
    // Two readings within one tick of the counters have no difference to divide by.
    return total == 0 ? 0 : int(busy * 100 / total);
}

void PerformanceStatsView::OnFirstFrame() {
    Profiler::setEnabled(true);
}

void PerformanceStatsView::OnFrame() {
    if (Time::realTime() < nextUpdateTime) return;
    nextUpdateTime = Time::realTime() + updateInterval;
    text.setText(Statistics());
}

void ShowFPS::OnFirstFrame() {
    if (!fpsToggle) return;
    const auto apply = [this](bool on) { Utils::SetActiveSafe(showFPSParent, on); };
    // Subscribing reports only later changes, so the toggle's present state is applied by hand.
    apply(fpsToggle->isOn());
    fpsToggle->onValueChanged.Subscribe(*this, apply);
}

void ShowFPS::OnFrame() {
    // Must come before the early return, or the frames between two updates would be missing from
    // the mean.
    dts.push_back(Time::realDeltaTime());
    if (Time::realTime() < updateTime) return;
    updateTime = Time::realTime() + updateInterval;

    float seconds = 0;
    // Walks back from the newest frame until the period is filled, then drops everything older.
    // With a period of 3 and frames of 0.5 seconds, 6 frames remain and the rate is 2.
    auto oldest = dts.end();
    while (oldest != dts.begin() && seconds < integrationPeriod) seconds += *--oldest;
    dts.erase(dts.begin(), oldest);
    fpsFloat = seconds > 0 ? float(dts.size()) / seconds : 0;
    fps = RoundToInt(fpsFloat);
    if (text) text.setText(fmt::format("FPS={0}", fps));
}

}  // namespace VelmarTools::DebugTools
