/*
 * Maps relative asset paths to files under one root folder, then reads or lists them. Lookups and
 * listings first check the text of the path, and a path that fails the check is treated like a
 * missing asset.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/Files.h"

namespace Engine::Resources {
namespace {

namespace fs = std::filesystem;

// Every preset's programs lie in build/<preset>/, beside build/assets/.
struct ResourceRoot {
    // Two steps up from the program: build/debug/game leads to build, and so to build/assets.
    fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
};

bool StaysInside(std::string_view text) {
    const fs::path path(text);
    // A null character would end the path early in system calls, so another file than the one
    // checked could be opened. Only a whole ".." part is refused; a name such as "a..b" passes.
    return text.find('\0') == text.npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

const fs::path& root() {
    return Service<ResourceRoot>().folder;
}
void setRoot(fs::path folder) {
    Service<ResourceRoot>().folder = std::move(folder);
}

std::optional<fs::path> Find(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    fs::path file = root() / path;
    // The overload with an error code does not throw, so a file that cannot be examined counts as
    // missing.
    if (std::error_code ignored; !fs::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> Read(std::string_view path) {
    const auto file = Find(path);
    if (!file) return std::nullopt;
    try {
        return Files::Read(*file);
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
}

std::vector<std::string> List(std::string_view folder, const std::string& pattern) {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    for (const auto& file : Files::List(root() / folder, pattern)) {
        // Relative to the root and not to the folder, so a result can be passed straight to
        // `Read`.
        paths.push_back(file.lexically_relative(root()).string());
    }
    return paths;
}

}  // namespace Engine::Resources
