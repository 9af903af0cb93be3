// Draws the named levels into PNG files, and prints the folder that holds them.

#include <cstdio>
#include <cstdlib>

#include "content/chooser/Previews.h"
#include "content/levels/LevelCatalog.h"
#include "engine/host/App.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Runtime.h"
#include "game/chooser/LevelPreviewMaker.h"

int main(int argc, char** argv) {
    using namespace Brova;
    // The program name, the folder and at least one level make three arguments.
    if (argc < 3) {
        std::fputs("Usage: render_previews DATA_FOLDER LEVEL...\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        // Locals are destroyed in reverse order, so the window outlives the renderer and the
        // runtime, also when an exception leaves the block.
        const GlWindow window({.size = Vec2i(90, 160), .offscreen = true});
        const FrameRenderer renderer;
        const Runtime runtime(0);
        App::setDataFolder(argv[1]);
        Content::InstallLevels();
        // With argc 4 the range holds two level names, argv[2] and argv[3].
        Content::BuildPreviewStudio({argv + 2, argv + argc}).MakeLevelPreview();
        // The folder goes to stdout, while usage and errors go to stderr, so a script can capture
        // the path.
        std::puts(LevelPreviewMaker::OutputFolder().c_str());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_previews: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
