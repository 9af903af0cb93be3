/*
 * Appends events as lines of JSON to a file of limited size, and on request to the game's log.
 * Before a write that would pass the limit, the full file is moved aside. A failed write is
 * reported once a run, and the game goes on.
 */
#include "platform/desktop/EventLog.h"

#include <fmt/chrono.h>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/App.h"
#include "engine/types/Json.h"

namespace Platform::EventLog {
namespace {

std::string Timestamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(Calendar::utcNow());
    return fmt::format("{:%FT%TZ}", fmt::gmtime(std::time_t(now.time_since_epoch().count())));
}

bool MakeRoom(std::size_t bytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path(), error);
    // An error here mostly means that there is no file yet, so it counts as room. The limit is
    // 262144 bytes: with 262100 in the file, a line of 100 moves it aside.
    if (error || size + bytes <= maxBytes) return true;
    std::filesystem::rename(path(), App::dataFolder() / "events.old.jsonl", error);
    return !error;
}

bool Write(const std::string& line) {
    // The flush makes a failed write show in the stream's state before it is tested.
    return MakeRoom(line.size()) && std::ofstream(path(), std::ios::app) << line << std::flush;
}

}  // namespace

std::filesystem::path path() {
    return App::dataFolder() / "events.jsonl";
}

void Append(std::string_view event, std::initializer_list<Field> fields) {
    // The object stays open for the fields; its closing brace is added on output.
    std::string line = fmt::format(R"({{"time":"{}","event":"{}")", Timestamp(), event);
    for (const Field& field : fields) {
        line += fmt::format(R"(,"{}":{})", field.name, Json::Write(field.value));
    }
    if (*echoes) Log::Info("{}}}", line);
    static PerRun<bool> warned;
    if (!Write(line + "}\n") && !std::exchange(*warned, true)) {
        const std::string reason = std::generic_category().message(errno);
        Log::Warning("Cannot write {}: {}", path().string(), reason);
    }
}

}  // namespace Platform::EventLog
