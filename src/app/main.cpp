/*
 * Parses the options, sets up the host and runs the main loop. Whatever throws on the way ends in
 * main as one line on stderr and a failing exit code, while a request for help or the version ends
 * in success without starting the game. Window, lock and runtime are locals of Play, so they go in
 * the reverse of the order in which they were made.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/Options.h"
#include "content/Launch.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/host/App.h"
#include "engine/host/Device.h"
#include "engine/host/Files.h"
#include "engine/host/FolderLock.h"
#include "engine/host/GlWindow.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Runtime.h"
#include "platform/ServiceSettings.h"

namespace {

using namespace Engine;

void Play(const Brova::Options& options) {
    CatchQuitSignals();
    Runtime runtime(std::random_device{}());
    if (!std::filesystem::is_directory(Resources::root())) {
        throw std::runtime_error("The assets folder " + Resources::root().string() + " is missing");
    }
    App::setDataFolder(options.dataFolder);
    // Two copies would each save over the other's progress.
    const FolderLock onlyCopy(App::dataFolder());
    // Without the lock, an unfinished write may belong to the copy that holds it and is still
    // writing, so it must be left alone.
    if (onlyCopy.held()) Files::RemoveUnfinishedWrites(App::dataFolder());

    Brova::Content::PrepareFirstFrame(options.windowSize);
    GlWindow window({.size = options.windowSize});
    window.SyncScreen();
    Device::ConnectToDesktop();
    Platform::ServiceSettings::UseEnvironment();
    Audio::OpenDevice();

    Brova::Content::Launch();
    RunMainLoop(runtime, window);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = Brova::ParseOptions(argc, argv)) Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brova: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
