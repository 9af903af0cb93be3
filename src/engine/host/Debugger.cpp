/*
 * Detects a debugger through the tracer's process id in Linux's /proc, where 0 means none.
 */
#include "engine/host/Debugger.h"

#include <csignal>
#include <fstream>
#include <string>

namespace Engine::Debugger {

bool isAttached() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        int tracer = 0;
        if (word == "TracerPid:") return status >> tracer && tracer != 0;
    }
    return false;
}

void Break() {
    // Without a debugger to catch it, SIGTRAP would by default end the process.
    if (isAttached()) std::raise(SIGTRAP);
}

}  // namespace Engine::Debugger
