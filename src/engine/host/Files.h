#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Engine::Files {

/// The file's bytes, or nothing when it does not exist. Throws std::system_error when it exists and
/// cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Thrown by `WriteAtomically` when only its last step failed: the file holds the new bytes, but a
/// power cut may still bring back the old ones.
class NotDurable : public std::system_error {
public:
    using std::system_error::system_error;
};

/// Afterwards, and after a crash at any point, the file holds all of its old bytes or all of the
/// new ones. Throws std::system_error when a step fails, `NotDurable` when it is the last.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files that writes cut off by a crash left in the folder. Only for a folder
/// in which no other program is writing.
void RemoveUnfinishedWrites(const std::filesystem::path& folder);

/// Renames a damaged file by adding the suffix, and a number when that name is taken. Returns the
/// new path, or throws std::system_error.
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view suffix = ".bad");

/// The files anywhere under a folder whose names match a pattern with * and ?, sorted.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder,
                                        const std::string& pattern = "*");

enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder, SetAside };

/// While one lives, it is asked before each step of `WriteAtomically`, and by `SetAside`. It
/// returns 0 to go on or an errno value to fail the step, or ends the process to play a crash.
class WriteInterceptor {
public:
    using Function = std::function<int(WriteStep step, const std::filesystem::path& file)>;

    explicit WriteInterceptor(Function function);
    ~WriteInterceptor();
    WriteInterceptor(const WriteInterceptor&) = delete;
    WriteInterceptor& operator=(const WriteInterceptor&) = delete;

private:
    Function previous_;
};

}  // namespace Engine::Files
