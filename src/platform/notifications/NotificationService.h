#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "platform/Provided.h"

namespace Platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string title;
    std::string body;
    Calendar::LocalTime deliveryTime;
};

/// Local notifications, which stay scheduled while the game is closed.
class NotificationService : public Provided<NotificationService> {
public:
    /// Notifications go to the first channel.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    /// Gives its id, which is never negative; nothing where there are no notifications.
    virtual std::optional<int> Schedule(const Notification& notification) = 0;
    /// An id that is not pending is ignored.
    virtual void Cancel(int id) = 0;
};

}  // namespace Platform
