/*
 * Gathers figures on memory and processor time from /proc and the allocator, and holds the switch
 * and the two events that Runtime raises around the scripts. The switch gates only memory(); the
 * other queries answer either way.
 */
#include "engine/host/Profiler.h"

#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/PerRun.h"
#include "engine/render/FrameRenderer.h"

namespace Engine::Profiler {

namespace {

struct State {
    bool enabled = false;
    Event<> onScriptsStart, onScriptsFinish;
};

/// User and system time; 0 for a process that has ended since it was listed.
std::int64_t ClockTicksOf(const std::filesystem::path& process) {
    constexpr int fieldsBeforeTimes = 11;
    std::string line;
    std::getline(std::ifstream(process / "stat"), line);
    // The process's name may hold anything, and ends at the last bracket.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string skipped;
    for (int i = 0; i < fieldsBeforeTimes; ++i) fields >> skipped;
    std::int64_t user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

}  // namespace

bool enabled() {
    return Service<State>().enabled;
}

void setEnabled(bool enabled) {
    Service<State>().enabled = enabled;
}

Memory memory() {
    Memory figures;
    if (!enabled()) return figures;

    std::ifstream pages("/proc/self/statm");
    std::int64_t size = 0, resident = 0, shared = 0, code = 0, unused = 0, data = 0;
    // The kernel counts in pages, hence the factors below. Unless all six numbers are read, both
    // figures stay 0.
    if (pages >> size >> resident >> shared >> code >> unused >> data) {
        figures.reserved = data * sysconf(_SC_PAGESIZE);
        figures.used = (resident - shared) * sysconf(_SC_PAGESIZE);
    }
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Large blocks that are mapped on their own are not part of the arena, so they are added to
    // both sums.
    figures.heap = std::int64_t(heap.arena + heap.hblkhd);
    figures.heapUsed = std::int64_t(heap.uordblks + heap.hblkhd);
#endif
    return figures;
}

std::optional<std::chrono::milliseconds> processorTimeOfAllProcesses() {
    std::error_code error;
    std::int64_t ticks = 0;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        // In /proc, a name made only of digits is a process.
        if (name.find_first_not_of("0123456789") == name.npos) ticks += ClockTicksOf(*entry);
    }
    if (error) return std::nullopt;
    // At 100 ticks per second, 250 ticks are 2500 ms.
    return std::chrono::milliseconds(ticks * 1000 / sysconf(_SC_CLK_TCK));
}

std::string_view graphicsApi() {
    return FrameRenderer::current() ? "OpenGLES3" : "Null";
}

bool isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

Event<>& onScriptsStart() {
    return Service<State>().onScriptsStart;
}

Event<>& onScriptsFinish() {
    return Service<State>().onScriptsFinish;
}

}  // namespace Engine::Profiler
