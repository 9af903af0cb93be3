/*
 * Fills the shared Items once the publisher's SDK reports that it is ready. The component outlives
 * scene changes, so the report can come in a later scene.
 */
#include "services/remote/RemoteConfigLoader.h"

#include "platform/publisher/PublisherSdk.h"

namespace Brova {
namespace {

using Platform::PublisherSdk;

// The type of each slot selects the record to ask for, and the slots are filled from left to
// right.
template <class... Record>
void FetchEach(Record&... slots) {
    ((slots = PublisherSdk::current().GetItemOrDefault<Record>()), ...);
}

}  // namespace

RemoteConfig::Items& RemoteConfigLoader::items() {
    return Service<RemoteConfig::Items>();
}

void RemoteConfigLoader::OnCreate() {
    node().KeepAcrossScenes();
    PublisherSdk::current().SubscribeInitFinished(*this, [this] { Fetch(); });
}

void RemoteConfigLoader::Fetch() {
    // Unsubscribes first, so that a repeated report does not fetch again.
    PublisherSdk::current().UnsubscribeInitFinished(*this);
    isInitialized_ = true;
    RemoteConfig::Items& all = items();
    FetchEach(all.bonusLevel, all.ads, all.line, all.levelsOrder, all.giftProgress,
              all.questMissions, all.roulette, all.hue, all.noTouchFs, all.holes,
              all.clientLevelSystem);
}

}  // namespace Brova
