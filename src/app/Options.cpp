/*
 * Turns the command line into Options, with CLI11 doing the parsing and ParseSize checking the
 * window's size from inside it. The default data folder is looked for only after parsing and only
 * when none was given. Help and version therefore work even where no home folder is set.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>

#include "engine/host/App.h"

namespace Brova {
namespace {

constexpr int minSide = 160;
constexpr int maxSide = 8192;

// The whole text must be a number within the limits. "540px" stops from_chars before the end and
// is refused. Empty text, or a number too large for an int, leaves `side` at 0, which is below
// minSide.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const char* last = text.data() + text.size();
    if (std::from_chars(text.data(), last, side).ptr != last) return std::nullopt;
    return side >= minSide && side <= maxSide ? std::optional(side) : std::nullopt;
}

Engine::Vec2i ParseSize(std::string_view text) {
    // The split is at the first x, so "540x960x2" leaves "960x2" as the height, which ParseSide
    // refuses.
    if (const auto cross = text.find('x'); cross != text.npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not WxH with sides of {} to {}", text, minSide, maxSide));
}

std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts; a relative or empty one falls through to HOME.
    if (dataHome && *dataHome == '/') return std::filesystem::path(dataHome) / "brova";
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return std::filesystem::path(home) / ".local/share/brova";
    throw std::runtime_error("No data folder: set HOME or XDG_DATA_HOME, or pass --data-dir");
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App parser("Mend torn plush toys with a thread.", "brova");
    const auto* dataFolder =
        parser
            .add_option("--data-dir", options.dataFolder,
                        "Where the game is saved (default: brova in the XDG data folder)")
            ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); },
            "The window's size (default: the largest 9:16 that fits)")
        ->type_name("WxH");
    parser.set_version_flag(
        "--version", fmt::format("{} {}", Engine::App::productName(), Engine::App::version()));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // This prints the text that was asked for. Real parse errors are not CLI::Success, so they
        // pass on to the caller.
        parser.exit(request);
        return std::nullopt;
    }
    // The test is whether the option was given, not whether it has a value, so an empty folder
    // gets no default and is refused below.
    if (!*dataFolder) options.dataFolder = DefaultDataFolder();
    if (options.dataFolder.empty()) throw CLI::ValidationError("--data-dir", "names no folder");
    return options;
}

}  // namespace Brova
