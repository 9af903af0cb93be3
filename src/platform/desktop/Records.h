#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/types/Value.h"
#include "platform/Prelude.h"

// What the desktop's services keep in the data folder, each record in a JSON file of its own.

namespace Platform {

struct ProfileRecord {
    static constexpr const char* fileName = "leaderboards.json";

    std::string userName = "You";
    std::map<std::string, std::int64_t> bestTimes;  ///< Seconds, by board.
};

struct PendingNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    std::int64_t deliveryTime = 0;  ///< Seconds since 1970 by the local clock.
};

struct NotificationsRecord {
    static constexpr const char* fileName = "notifications.json";

    int lastId = 0;
    std::vector<PendingNotification> pending;
};

void RegisterRecordTypes();

/// A missing file leaves the record as it is, and so does a damaged one, which is set aside. False
/// when the file is in the way and must not be written over.
bool ReadRecord(const char* fileName, const Value& record);
/// False, and logged, when the file keeps its old contents.
bool WriteRecord(const char* fileName, const Value& record);

template <class Record>
bool ReadRecord(Record& record) {
    return ReadRecord(Record::fileName, Value::View(record));
}

template <class Record>
bool WriteRecord(Record& record) {
    return WriteRecord(Record::fileName, Value::View(record));
}

}  // namespace Platform
