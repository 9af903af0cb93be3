/*
 * Holds the program's settings and flags for one run: mode, data folder, focus and the wish to
 * quit. The state is a per-run service, so a relaunch within the same process starts again from
 * the defaults below.
 */
#include "engine/host/App.h"

#include <stdexcept>

#include "engine/core/PerRun.h"

namespace Engine::App {
namespace {

struct AppState {
    // APP_MODE is a macro from the build that must name one of the AppMode values.
    AppMode mode = AppMode::APP_MODE;
    std::filesystem::path dataFolder;
    bool focused = true;
    bool quitRequested = false;
};

AppState& State() {
    return Service<AppState>();
}

}  // namespace

std::string_view productName() {
    return APP_NAME;
}
std::string_view version() {
    return APP_VERSION;
}

AppMode mode() {
    return State().mode;
}
void setMode(AppMode mode) {
    State().mode = mode;
}

bool hasDataFolder() {
    return !State().dataFolder.empty();
}

const std::filesystem::path& dataFolder() {
    // An empty path stands for no folder, so callers that can do without one ask hasDataFolder()
    // first.
    if (!hasDataFolder()) throw std::logic_error("This run has no data folder");
    return State().dataFolder;
}

void setDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "Cannot use the data folder " + folder.string());
    // Stored only once the folder exists, so a failure keeps the previous one. The absolute path
    // still holds if the working directory changes later.
    State().dataFolder = std::filesystem::absolute(folder);
}

bool hasFocus() {
    return State().focused;
}
void setFocus(bool focused) {
    State().focused = focused;
}

void RequestQuit() {
    State().quitRequested = true;
}
bool quitRequested() {
    return State().quitRequested;
}

}  // namespace Engine::App
