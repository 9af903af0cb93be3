/*
 * Schedules and cancels by reading the whole record, changing it and writing it back, so only the
 * channel is held between calls. Expired entries are dropped when something new is scheduled.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>
#include <limits>

#include "platform/desktop/Records.h"

namespace Platform {
namespace {

std::int64_t SecondsOf(Calendar::LocalTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

}  // namespace

void DesktopNotifications::Initialize(const std::vector<NotificationChannel>& channels) {
    channel_ = channels.empty() ? "" : channels.front().id;
}

std::optional<int> DesktopNotifications::Schedule(const Notification& notification) {
    NotificationsRecord record;
    // Going on with an empty record would write over a file that could not be read.
    if (!ReadRecord(record)) return std::nullopt;
    const std::int64_t now = SecondsOf(Calendar::localNow());
    std::erase_if(record.pending, [now](const auto& old) { return old.deliveryTime < now; });

    // Ids start at 1: 0 gives 1, 7 gives 8, and the largest `int` wraps to 1 instead of
    // overflowing.
    record.lastId = std::max(record.lastId, 0) % std::numeric_limits<int>::max() + 1;
    record.pending.push_back({record.lastId, channel_, notification.title, notification.body,
                              SecondsOf(notification.deliveryTime)});
    return WriteRecord(record) ? std::optional(record.lastId) : std::nullopt;
}

void DesktopNotifications::Cancel(int id) {
    NotificationsRecord record;
    if (!ReadRecord(record)) return;
    // The file is written only if the id was found.
    if (std::erase_if(record.pending, [id](const auto& old) { return old.id == id; }) > 0) {
        WriteRecord(record);
    }
}

}  // namespace Platform
