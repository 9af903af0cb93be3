#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {
namespace {
constinit std::vector<std::function<void()>> cleanUps;
}

void AtRunEnd(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void EndRun() {
    // A destructor may use, and so revive, a service that has already gone.
    while (!cleanUps.empty()) {
        const auto cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace Engine
