#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/SceneDriver.h"

namespace Testing {

/// Where pictures for people to look at go: the folder in $BROVA_ALBUM, or nowhere.
inline std::filesystem::path AlbumFolder() {
    const char* folder = std::getenv("BROVA_ALBUM");
    return folder ? folder : "";
}

/// Draws the screen into the album as NAME.png, when there is an album.
inline void Photograph(SceneDriver& scene, const std::string& name) {
    const std::filesystem::path folder = AlbumFolder();
    if (folder.empty()) return;
    const std::filesystem::path file = folder / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    scene.Screenshot(file);
}

}  // namespace Testing
