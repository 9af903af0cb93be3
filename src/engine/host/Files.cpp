/*
 * Reads, replaces, sets aside and lists files with errors reported as exceptions.
 * WriteAtomically() fills a temporary file beside the target, syncs it and renames it over the
 * target, so a reader sees either the old or the new content. A crash before the rename can leave
 * the temporary file behind, and RemoveUnfinishedWrites() later finds it by its name. The
 * interceptor, shared by the whole process, can make a step of a write or SetAside() fail.
 */
#include "engine/host/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

WriteInterceptor::Function interceptor;

// Owns one open file descriptor and closes it on destruction. Open() does not close an earlier
// descriptor, so use each object for one file at a time.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) Close();
    }

    bool Open(const fs::path& path, int flags) {
        // O_CLOEXEC keeps the descriptor from leaking into programs that the process starts.
        number_ = open(path.c_str(), flags | O_CLOEXEC, 0666);
        return number_ >= 0;
    }
    // The number is cleared before closing, so the destructor cannot close it again, even after a
    // failure. By then the system may have given the same number to another file.
    bool Close() { return close(std::exchange(number_, -1)) == 0; }
    int number() const { return number_; }

private:
    int number_ = -1;
};

[[noreturn]] void Fail(int error, std::string_view action, const fs::path& file) {
    throw std::system_error(error, std::generic_category(),
                            fmt::format("Cannot {} {}", action, file.string()));
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the
        // other 6. An interrupted call is simply repeated.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a rename last. Some file systems cannot sync a folder, and say so with EINVAL.
bool SyncFolderOf(const fs::path& file) {
    Descriptor folder;
    return folder.Open(file.has_parent_path() ? file.parent_path() : ".", O_RDONLY | O_DIRECTORY) &&
           (fsync(folder.number()) == 0 || errno == EINVAL);
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    Descriptor input;
    // A pipe or a device under the name must not hang the game.
    if (!input.Open(file, O_RDONLY | O_NONBLOCK)) {
        if (errno == ENOENT) return std::nullopt;
        Fail(errno, "read", file);
    }
    struct stat status {};
    // The check looks at the opened file rather than the path, so it still holds if the name is
    // given to something else meanwhile.
    if (fstat(input.number(), &status) != 0) Fail(errno, "read", file);
    if (!S_ISREG(status.st_mode)) Fail(S_ISDIR(status.st_mode) ? EISDIR : EINVAL, "read", file);

    std::string bytes;
    std::array<char, 65536> buffer;
    // 0 means the end of the file and stops the loop; -1 enters it, where an interruption is
    // retried and any other error throws.
    while (const ssize_t count = read(input.number(), buffer.data(), buffer.size())) {
        if (count < 0 && errno != EINTR) Fail(errno, "read", file);
        if (count > 0) bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

// "<name>.<process id>.tmp": the id keeps two copies of the game out of each other's file.
bool IsTemporary(std::string_view name) {
    if (!name.ends_with(".tmp")) return false;
    name.remove_suffix(4);
    const std::size_t dot = name.rfind('.');
    // "save.json.123.tmp" passes with the id "123". "save.tmp" has no id, ".123.tmp" no file name
    // and "save..tmp" an empty id, so all three are refused.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    return std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

void WriteAtomically(const fs::path& file, std::string_view bytes) {
    // In the same folder as the target, because a rename is atomic only within one file system.
    const fs::path temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    const auto attempt = [&](WriteStep step, const auto& action) {
        // An error from the interceptor skips the action and is reported as if the step itself had
        // failed.
        const int error = interceptor ? interceptor(step, file) : 0;
        return error == 0 && !action() ? errno : error;
    };
    // For the steps up to the rename: a failure leaves the target as it was, so only the temporary
    // file needs removing. The error is saved first, since unlink() may change errno.
    const auto run = [&](WriteStep step, const auto& action) {
        if (const int error = attempt(step, action)) {
            unlink(temporary.c_str());
            Fail(error, "write", file);
        }
    };

    Descriptor output;
    // O_TRUNC reuses a file left by an earlier process with the same id, and O_NOFOLLOW refuses a
    // link under that name.
    run(WriteStep::Create,
        [&] { return output.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW); });
    run(WriteStep::Write, [&] { return WriteAll(output.number(), bytes); });
    // The bytes must reach the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    run(WriteStep::Sync, [&] { return fsync(output.number()) == 0; });
    // Closed explicitly because close() can still report a failed write, which the destructor
    // would ignore.
    run(WriteStep::Close, [&] { return output.Close(); });
    run(WriteStep::Rename, [&] { return rename(temporary.c_str(), file.c_str()) == 0; });
    // The rename has already happened, so there is nothing to undo and the caller gets NotDurable
    // instead.
    if (const int error = attempt(WriteStep::SyncFolder, [&] { return SyncFolderOf(file); })) {
        throw NotDurable(error, std::generic_category(),
                         fmt::format("Cannot sync the folder of {}", file.string()));
    }
}

void RemoveUnfinishedWrites(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // A write makes its temporary file itself, so it is never a link.
        if (entry.symlink_status(error).type() != fs::file_type::regular ||
            !IsTemporary(entry.path().filename().string())) {
            continue;
        }
        // A file that cannot be removed is logged, and the loop carries on with the rest.
        if (fs::remove(entry.path(), error); error) {
            Log::Warning("Cannot remove {}: {}", entry.path().string(), error.message());
        }
    }
}

fs::path SetAside(const fs::path& file, std::string_view suffix) {
    if (const int error = interceptor ? interceptor(WriteStep::SetAside, file) : 0) {
        Fail(error, "set aside", file);
    }
    fs::path aside = file.string().append(suffix);
    // For "save.json" the names tried are "save.json.bad", "save.json.bad2", "save.json.bad3" and
    // so on. A free one is needed because the rename would replace an existing file.
    for (int number = 2; fs::exists(aside); ++number) {
        aside = fmt::format("{}{}{}", file.string(), suffix, number);
    }
    fs::rename(file, aside);
    return aside;
}

std::vector<fs::path> List(const fs::path& folder, const std::string& pattern) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied)) {
        // The pattern is matched against the file name alone, so "*.json" also finds files in
        // subfolders.
        if (entry.is_regular_file() &&
            fnmatch(pattern.c_str(), entry.path().filename().c_str(), 0) == 0) {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

// Interceptors nest: each keeps the one it replaces and puts it back when destroyed, so they must
// be destroyed in reverse order of creation.
WriteInterceptor::WriteInterceptor(Function function)
    : previous_(std::exchange(interceptor, std::move(function))) {}

WriteInterceptor::~WriteInterceptor() {
    interceptor = std::move(previous_);
}

}  // namespace Engine::Files
