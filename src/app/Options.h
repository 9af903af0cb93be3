#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/Math.h"

namespace Brova {

struct Options {
    std::filesystem::path dataFolder;
    std::optional<Engine::Vec2i> windowSize;
};

/// Empty when the command line asked for help or the version, which has then been printed. Throws
/// for a bad option, with one line that names it.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace Brova
