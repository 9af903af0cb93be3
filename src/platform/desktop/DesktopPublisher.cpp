/*
 * Collects settings files one frame after construction, then tells the subscribers, and logs the
 * start and end of levels. The files are kept in order of rising precedence: the shipped one, the
 * cohort's, the local one. A record read later passes through all of them in that order.
 */
#include "platform/desktop/DesktopPublisher.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/host/Preferences.h"
#include "platform/desktop/Card.h"
#include "platform/desktop/EventLog.h"

namespace Platform {
namespace {

constexpr std::string_view cohortsFolder = "settings/cohorts";
constexpr std::string_view cohortKey = "PublisherCohort";

}  // namespace

DesktopPublisher::DesktopPublisher(Ref<Card> privacyCard) : privacyCard_(privacyCard) {
    Initialize();
}

Task<> DesktopPublisher::Initialize() {
    // Until the next frame `initialized_` is false, so those who subscribe right after
    // construction are queued.
    co_await NextFrame();
    const std::string shipped = "settings/remote.json";
    const std::filesystem::path local = App::dataFolder() / "remote.json";
    ReadSettingsFile(shipped, [&] { return Resources::Read(shipped); });
    // The index is -1 when no cohort is stored or the stored one has no file; the other two files
    // are still read.
    if (const int cohort = playerCohortIndex(); cohort >= 0) {
        const std::string file = fmt::format("{}/{}.json", cohortsFolder, cohortNames()[cohort]);
        ReadSettingsFile(file, [&] { return Resources::Read(file); });
    }
    ReadSettingsFile(local.string(), [&] { return Files::Read(local); });

    // Set before the event is raised, so that a listener who subscribes from within another's
    // callback is called at once and not added to a list about to be cleared.
    initialized_ = true;
    initFinished_.Raise();
    initFinished_.Clear();
}

void DesktopPublisher::ReadSettingsFile(const std::string& name,
                                        const std::function<std::optional<std::string>()>& read) {
    // A file that throws is logged and left out, and the next ones are still read. A missing file
    // is passed over silently.
    try {
        if (const auto text = read()) files_.emplace_back(name, *text);
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read: {}", name, error.what());
    }
}

void DesktopPublisher::SubscribeInitFinished(Object& owner, Action onFinished) {
    if (initialized_) return onFinished();
    initFinished_.Subscribe(owner, std::move(onFinished));
}

bool DesktopPublisher::ReadItem(const Value& record) {
    bool found = false;
    // `|=` does not stop at the first hit, so each file gets its turn. If the shipped file sets a
    // field to 2 and the local one to 5, the record ends with 5.
    for (const RemoteSettingsFile& file : files_) found |= file.ReadItem(record);
    return found;
}

void DesktopPublisher::ShowPrivacySettings(Action onClosed) {
    // Without a card, or with the card already open, the caller is answered at once and not left
    // waiting.
    if (privacyCard_ && !privacyCard_->isOpen()) return privacyCard_->Open(std::move(onClosed));
    if (onClosed) onClosed();
}

void DesktopPublisher::OnGameStarted(const std::string& level, const EventProperties& properties) {
    EventLog::Append("levelStarted", {{"level", level}, {"properties", properties}});
}

void DesktopPublisher::OnGameFinished(bool complete, float score, const std::string& level,
                                      const EventProperties& properties) {
    EventLog::Append(
        "levelFinished",
        {{"level", level}, {"complete", complete}, {"score", score}, {"properties", properties}});
    onGameFinished.Raise();
}

std::vector<std::string> DesktopPublisher::cohortNames() const {
    std::vector<std::string> names;
    for (const std::filesystem::path file : Resources::List(std::string(cohortsFolder), "*.json")) {
        names.push_back(file.stem().string());
    }
    return names;
}

int DesktopPublisher::playerCohortIndex() const {
    const std::vector<std::string> names = cohortNames();
    // The index counts within the list that `cohortNames` gives, so it means nothing once the set
    // of files changes.
    const auto found = std::ranges::find(names, Preferences::GetString(cohortKey));
    return found == names.end() ? -1 : int(found - names.begin());
}

// Just stores the name. The files are chosen during initialisation, so a new cohort's settings
// apply from the next time a publisher is created.
void DesktopPublisher::SetPlayerCohort(const std::string& name) {
    Preferences::SetString(cohortKey, name);
}

bool DesktopPublisher::logsEnabled() const {
    return *EventLog::echoes;
}

void DesktopPublisher::setLogsEnabled(bool enabled) {
    *EventLog::echoes = enabled;
}

void DesktopPublisher::ShowFrameRate(bool show) {
    if (frameRateOverlay) frameRateOverlay->SetActive(show);
}

}  // namespace Platform
