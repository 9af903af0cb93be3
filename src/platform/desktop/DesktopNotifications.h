#pragma once

#include "platform/notifications/NotificationService.h"

namespace Platform {

/// Keeps the pending notifications in a `NotificationsRecord`. Nothing runs on a desktop while the
/// game is closed, so none is ever shown: one whose time has passed is dropped.
class DesktopNotifications : public NotificationService {
public:
    void Initialize(const std::vector<NotificationChannel>& channels) override;
    /// Gives nothing when the record cannot be kept.
    std::optional<int> Schedule(const Notification& notification) override;
    void Cancel(int id) override;

private:
    std::string channel_;
};

}  // namespace Platform
