/*
 * Keeps the platform's pending notifications in step with what the callbacks of each config say
 * now. Schedule hashes the title, the description and the time, and replaces the notification when
 * that hash differs from the saved one or none is pending. The id and the hash live in the
 * preferences, so the comparison also works in the next run. A config is scheduled when it is
 * added and again when the game goes to the background. OnCreate has to set the instance first,
 * since manager() gives null without it.
 */
#include "services/notifications/PushNotificationsManager.h"

#include "engine/core/Log.h"
#include "engine/host/Preferences.h"
#include "platform/notifications/NotificationService.h"
#include "toolkit/build/BuildMode.h"
#include "toolkit/numbers/Hashing.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::PushNotifications {
namespace {

constexpr int noHash = -1;

// The time is part of the hash, so the same text at another time counts as a new notification. The
// shift mixes the upper half of the ticks into the lower.
int ContentHash(const std::string& title, const std::string& desc, Calendar::LocalTime when) {
    const std::int64_t ticks = when.time_since_epoch().count();
    return int(Utils::ToHash(Utils::TextHash(title), Utils::TextHash(desc), ticks ^ (ticks >> 32)));
}

std::string TimeOfDay(Calendar::LocalTime when) {
    const std::chrono::hh_mm_ss time(when - std::chrono::floor<std::chrono::days>(when));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                       time.seconds().count());
}

}  // namespace

void PushNotificationsManager::NotificationConfig::Schedule() const {
    // A config "daily" keeps its id under "daily" and its hash under "daily_hash". Ids must
    // therefore differ between configs, or one would cancel the other's notification.
    const std::string hashKey = configId + "_hash";
    const int id = Preferences::GetInt(configId, noNotification);
    // Cancels before it sends, as the old id is overwritten by the new one in the next step.
    const auto replace = [&](const auto& send, int hash) {
        if (id != noNotification && manager()) manager()->Cancel(id);
        Preferences::SetInt(configId, send());
        Preferences::SetInt(hashKey, hash);
        // With its id lost in a crash, nobody could cancel the notification.
        Preferences::Flush();
    };

    if (!getExists()) {
        // Nothing is sent here: the old notification is cancelled, and both preferences go back to
        // -1.
        if (id != noNotification) replace([] { return noNotification; }, noHash);
        return;
    }
    const std::string title = StringUtils::WithUTF32Support(getTitle());
    const std::string desc = StringUtils::WithUTF32Support(getDesc());
    const Calendar::LocalTime when = getWhen();
    const int hash = ContentHash(title, desc, when);
    // The id is tested as well as the hash. A send that failed saved its hash next to
    // noNotification, and so is tried again next time.
    if (id != noNotification && hash == Preferences::GetInt(hashKey, noHash)) return;
    replace([&] { return Send(title, desc, when); }, hash);
}

Platform::NotificationService* PushNotificationsManager::manager() {
    return instance ? &Platform::NotificationService::current() : nullptr;
}

// Send is static and may run without an instance, which counts as logging switched on.
bool PushNotificationsManager::logging() {
    return !BuildMode::develop() || !instance || instance->loggingInEditor;
}

void PushNotificationsManager::AddNotificationConfig(std::string configId,
                                                     std::function<bool()> getExists,
                                                     std::function<std::string()> getTitle,
                                                     std::function<std::string()> getDesc,
                                                     std::function<Calendar::LocalTime()> getWhen) {
    // Needs an instance. No callback may add a config while ScheduleNotifications runs, since
    // push_back can move the elements that its loop is walking over.
    instance->configs.push_back({std::move(configId), std::move(getExists), std::move(getTitle),
                                 std::move(getDesc), std::move(getWhen)});
    // Runs the callbacks at once, so whatever they read must be ready before the config is added.
    instance->configs.back().Schedule();
}

int PushNotificationsManager::Send(const std::string& title, const std::string& desc,
                                   Calendar::LocalTime when) {
    const auto id = manager() ? manager()->Schedule({title, desc, when}) : std::nullopt;
    if (logging() && id) {
        Log::Info("Sent notification title = {}, desc={}, time={}", title, desc, TimeOfDay(when));
    } else if (logging()) {
        Log::Info("Cant send notifications on this platform");
    }
    return id.value_or(noNotification);
}

void PushNotificationsManager::ScheduleNotifications() {
    // Listeners come before the loop, so a change they make to the configs counts in this pass.
    onScheduleNotifications.Raise();
    for (const NotificationConfig& config : configs) config.Schedule();
}

void PushNotificationsManager::OnCreate() {
    // A second manager removes its own node and leaves the first one in place.
    if (instance) return Destroy(node());
    // Must come before the manager() call below, which would otherwise give null.
    instance = this;
    node().KeepAcrossScenes();
    std::vector<Platform::NotificationChannel> channels;
    if (initDefaultChannel) {
        channels.push_back(
            {"main_notifications_channel", "Main notifications", "Important game events"});
    }
    manager()->Initialize(channels);
}

void PushNotificationsManager::OnBackground(bool inBackground) {
    if (inBackground) ScheduleNotifications();
}

}  // namespace VelmarTools::PushNotifications
