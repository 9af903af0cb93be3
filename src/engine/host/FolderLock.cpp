#include "engine/host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"

namespace Engine {

// O_CLOEXEC, or a browser that the game has opened would hold the lock after the game has gone.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    held_ = descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    if (held_) return;
    const int error = errno;
    if (error == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("Another copy of the game is using " + folder.string());
    }
    Log::Warning("Cannot lock {}: {}", folder.string(), std::generic_category().message(error));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace Engine
