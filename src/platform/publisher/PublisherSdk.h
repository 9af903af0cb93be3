#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/types/Value.h"
#include "platform/Provided.h"

namespace Platform {

struct PublisherSettings {
    bool useRemoteConfig = true;
};

using EventProperties = std::map<std::string, bool>;

/// The publisher's services other than `AdService` and `Localization`.
class PublisherSdk : public Provided<PublisherSdk> {
public:
    virtual const PublisherSettings& settings() const = 0;

    /// Once initialisation has finished, a subscriber is called at once, inside this call.
    virtual void SubscribeInitFinished(Object& owner, Action onFinished) = 0;
    virtual void UnsubscribeInitFinished(const Object& owner) = 0;

    /// A remote-settings item is a registered record; what the service leaves out keeps its
    /// default. Empty when the service has no item of that type.
    template <class Record>
    std::optional<Record> GetItem() {
        Record record;
        return ReadItem(Value::View(record)) ? std::optional(std::move(record)) : std::nullopt;
    }
    template <class Record>
    Record GetItemOrDefault() {
        return GetItem<Record>().value_or(Record());
    }

    /// The offline-play gate: calls `start` once a level may begin.
    virtual void WhenPlayAllowed(Action start) = 0;
    virtual void ShowPrivacySettings(Action onClosed = {}) = 0;

    virtual void OnGameStarted(const std::string& level, const EventProperties& properties) = 0;
    virtual void OnGameFinished(bool complete, float score, const std::string& level,
                                const EventProperties& properties) = 0;

    /// The A/B test's groups. The player's takes effect with the next launch; -1 is none.
    virtual std::vector<std::string> cohortNames() const = 0;
    virtual int playerCohortIndex() const = 0;
    virtual void SetPlayerCohort(const std::string& name) = 0;

    /// Whether it writes what it reports to the game's log.
    virtual bool logsEnabled() const = 0;
    virtual void setLogsEnabled(bool enabled) = 0;
    virtual void ShowFrameRate(bool show) = 0;

protected:
    virtual bool ReadItem(const Value& record) = 0;
};

}  // namespace Platform
