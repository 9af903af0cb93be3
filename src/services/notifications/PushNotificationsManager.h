#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Calendar.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace Platform {
class NotificationService;
}

namespace VelmarTools::PushNotifications {

/// Keeps at most one notification pending for each config, and renews them whenever the game goes
/// to the background. Its node must be a root; the first one stays for the whole run.
class PushNotificationsManager : public Component {
public:
    struct NotificationConfig {
        /// The preference key of the pending notification's id.
        std::string configId;
        std::function<bool()> getExists;
        std::function<std::string()> getTitle;
        std::function<std::string()> getDesc;
        std::function<Calendar::LocalTime()> getWhen;

        /// Leaves a pending notification alone while it is still the right one.
        void Schedule() const;
    };

    static inline Ref<PushNotificationsManager> instance;
    static constexpr int noNotification = -1;
    static constexpr bool permission = true;

    bool initDefaultChannel = true;
    bool loggingInEditor = true;  ///< Silences a Develop build; any other always logs.
    Event<> onScheduleNotifications;
    std::vector<NotificationConfig> configs;

    /// Null without an instance.
    static Platform::NotificationService* manager();
    static bool logging();
    static Task<bool> RequestPermission() { co_return permission; }

    /// Also schedules it.
    static void AddNotificationConfig(std::string configId, std::function<bool()> getExists,
                                      std::function<std::string()> getTitle,
                                      std::function<std::string()> getDesc,
                                      std::function<Calendar::LocalTime()> getWhen);
    /// Gives the notification's id, or `noNotification` where the platform has none.
    static int Send(const std::string& title, const std::string& desc, Calendar::LocalTime when);

    void ScheduleNotifications();
    static void DebugScheduleNotifications() { instance->ScheduleNotifications(); }

protected:
    void OnCreate() override;
    void OnBackground(bool inBackground) override;
};

}  // namespace VelmarTools::PushNotifications
