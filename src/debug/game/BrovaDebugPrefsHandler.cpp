/*
 * Carries debug choices into the running game. Two stored switches are applied on the first frame,
 * a button can skip the current level, and a world reset is turned into a new start at the right
 * level. The components share no state of their own: they act through the game's singletons, which
 * must exist by the time a first frame, click or reset uses them.
 */
#include "debug/game/BrovaDebugPrefsHandler.h"

#include "engine/host/Preferences.h"
#include "engine/ui/Button.h"
#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/windows/BrovaWindows.h"
#include "platform/ads/AdService.h"
#include "services/remote/RemoteConfigLoader.h"
#include "sewing/level/SewingManager.h"

namespace Brova {

void BrovaDebugPrefsHandler::IgnoreAds(bool ignore) {
    GameConfig::instance->ignoreAds = ignore;
    if (ignore) Platform::AdService::current().HideBanner();
}

void BrovaDebugPrefsHandler::OnFirstFrame() {
    const auto apply = [](std::string_view key, void (*setSwitch)(bool)) {
        // A missing key is stored as 0 and its setter is not called, so the first run keeps the
        // game's own defaults. After that the setter runs at each start, and only a stored 1
        // counts as on.
        if (!Preferences::Has(key)) return Preferences::SetInt(key, 0);
        setSwitch(Preferences::GetInt(key) == 1);
    };
    apply(winButtonKey, BrovaWinButton::Show);
    apply(ignoreAdsKey, IgnoreAds);
}

void BrovaWinButton::OnCreate() {
    BehaviourHasInstance::OnCreate();
    node().Get<Button>().onClick.Subscribe(*this, &BrovaWinButton::OnClicked);
    node().SetActive(false);
}

void BrovaWinButton::OnClicked() {
    if (SewingManager::instance) SewingManager::instance->SkipLevel();
    node().SetActive(false);
}

void BrovaResetHandler::OnFirstFrame() {
    BrovaRoot::instance->onWorldInited.Subscribe(*this, &BrovaResetHandler::OnWorldReset);
}

void BrovaResetHandler::OnWorldReset() {
    BrovaLevelsController& levels = *BrovaRoot::instance->levels;
    levels.SetBonusSequence(RemoteConfigLoader::items().bonusLevel.LevelsOrder);
    levels.LastTimerExtensionUsedOnLevel = -1;
    // This branch clears the bonus flag itself before the state is updated, while the other hands
    // the same choice over as an argument.
    if (GameConfig::instance->useClientLevelSystem) {
        levels.isBonusLevel = false;
        ClientLevelSystem::instance->UpdateState();
    } else {
        BrovaWindows::instance->GoToNextLevel(/*isBonus=*/false);
    }
}

}  // namespace Brova
