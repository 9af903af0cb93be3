/*
 * Stores records as JSON files in the data folder by way of their registered types. Exceptions end
 * here: they are logged and become a false result, which tells callers whether they may go on.
 */
#include "platform/desktop/Records.h"

#include "engine/core/Log.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/types/Json.h"
#include "engine/types/TypeBuilder.h"

namespace Platform {

// The JSON goes by these field names, so renaming one would cut it off from files already saved.
void RegisterRecordTypes() {
    RegisterClass<ProfileRecord>("Platform.ProfileRecord")
        .Field("userName", &ProfileRecord::userName)
        .Field("bestTimes", &ProfileRecord::bestTimes);
    RegisterClass<PendingNotification>("Platform.PendingNotification")
        .Field("id", &PendingNotification::id)
        .Field("channel", &PendingNotification::channel)
        .Field("title", &PendingNotification::title)
        .Field("body", &PendingNotification::body)
        .Field("deliveryTime", &PendingNotification::deliveryTime);
    RegisterClass<NotificationsRecord>("Platform.NotificationsRecord")
        .Field("lastId", &NotificationsRecord::lastId)
        .Field("pending", &NotificationsRecord::pending);
}

bool ReadRecord(const char* fileName, const Value& record) {
    const std::filesystem::path file = App::dataFolder() / fileName;
    try {
        const std::optional<std::string> text = Files::Read(file);
        // No file is the normal state before the first write, so the record keeps its defaults.
        if (!text) return true;
        // Reading goes into a copy, as a damaged file could otherwise leave the record half
        // filled.
        const Value read = record.Copy();
        if (Json::Read(*text, read)) {
            record.Assign(read);
        } else {
            // Once the damaged file is out of the way, the next write cannot destroy it.
            Log::Warning("{} is damaged; it is now {}", fileName, Files::SetAside(file).string());
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be read: {}", fileName, error.what());
        // The file may still hold good data, so the callers must not write after this.
        return false;
    }
}

bool WriteRecord(const char* fileName, const Value& record) {
    try {
        Files::WriteAtomically(App::dataFolder() / fileName, Json::Write(record));
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{} cannot be written: {}", fileName, error.what());
        return false;
    }
}

}  // namespace Platform
