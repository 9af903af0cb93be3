#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other copies of the game out of a folder while it lives. It writes nothing, so it also
/// works on a full or read-only disk, and a crash leaves no stale lock behind.
class FolderLock {
public:
    /// Throws std::runtime_error when another holds the folder. Where the file system has no
    /// locks, it logs a warning and holds nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// False where the file system has no locks.
    bool held() const { return held_; }

private:
    int descriptor_;
    bool held_ = false;
};

}  // namespace Engine
