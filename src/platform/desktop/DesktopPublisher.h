#pragma once

#include <vector>

#include "engine/tasks/Task.h"
#include "platform/desktop/RemoteSettingsFile.h"
#include "platform/publisher/PublisherSdk.h"

namespace Engine {
class Node;
}

namespace Platform {

class Card;

/// Works offline. Its remote settings are the asset "settings/remote.json", overridden field by
/// field by the player's "settings/cohorts/<name>.json" and by "remote.json" in the data folder;
/// its events go to the `EventLog`.
class DesktopPublisher : public PublisherSdk, public Object {
public:
    /// Initialisation finishes in the next frame.
    explicit DesktopPublisher(Ref<Card> privacyCard = nullptr);

    Event<> onGameFinished;
    Ref<Node> frameRateOverlay;  ///< May be empty.

    const PublisherSettings& settings() const override { return settings_; }
    void SubscribeInitFinished(Object& owner, Action onFinished) override;
    void UnsubscribeInitFinished(const Object& owner) override { initFinished_.Unsubscribe(owner); }

    void WhenPlayAllowed(Action start) override { start(); }
    void ShowPrivacySettings(Action onClosed) override;

    void OnGameStarted(const std::string& level, const EventProperties& properties) override;
    void OnGameFinished(bool complete, float score, const std::string& level,
                        const EventProperties& properties) override;

    std::vector<std::string> cohortNames() const override;
    int playerCohortIndex() const override;
    void SetPlayerCohort(const std::string& name) override;

    bool logsEnabled() const override;
    void setLogsEnabled(bool enabled) override;
    void ShowFrameRate(bool show) override;

protected:
    bool ReadItem(const Value& record) override;

private:
    Task<> Initialize();
    void ReadSettingsFile(const std::string& name,
                          const std::function<std::optional<std::string>()>& read);

    PublisherSettings settings_;
    Ref<Card> privacyCard_;
    std::vector<RemoteSettingsFile> files_;  // Each overrides those before it.
    bool initialized_ = false;
    Event<> initFinished_;
};

}  // namespace Platform
