/*
 * Carries the fetched remote items over into the running game. CopyInto writes the tuned values
 * into the GameConfig field by field, and ApplyLevelsOrder swaps the regular level list for one in
 * the remote order. Both take the items as they stand at the call, so a later fetch needs another
 * call.
 */
#include "services/remote/ApplyRemoteConfig.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsView.h"

namespace Brova::RemoteConfig {
namespace {

// Picks the known levels in the order given. With A, B and C known, "C,X,A" gives C, A: X is
// skipped as unknown, and B is not added here. A name must match exactly, and one given twice is
// taken twice.
LevelsSequence Reordered(const LevelsSequence& regular, const std::string& order) {
    LevelsSequence reordered(LevelType::Regular, {}, /*autofill=*/true, {});
    const std::vector<std::string>& known = regular.LevelNames();
    std::istringstream names(order);
    for (std::string name; std::getline(names, name, ',');) {
        const auto found = std::ranges::find(known, name);
        if (found == known.end()) continue;
        // Names and references share an index. A name without a reference is left out of both
        // lists, which keeps them in step.
        if (const auto* reference = regular.GetLevelReference(int(found - known.begin()))) {
            reordered.levelNames.push_back(name);
            reordered.levelsReference.push_back(*reference);
        }
    }
    return reordered;
}

}  // namespace

void CopyInto(GameConfig& config, const Items& items) {
    config.showAdsAfterLevel = items.ads.ShowAdsAfterLevel;
    config.showBannerAfterLevel = items.ads.ShowBannerAfterLevel;
    config.fsBeforeWinScreen = items.ads.FsBeforeWinScreen;
    config.noThanksDelay = float(items.ads.NoThanksDelay);
    config.FsOnWindowClose = items.ads.FSOnWindowClose;
    config.showAdIconOnUndo = items.ads.ShowAdIconOnUndo;
    config.showSimpleTutorialOnBonusLevels = items.bonusLevel.ShowSimpleTutorial;
    config.lineWidth = items.line.LineWidth;
    config.lineSpeed = items.line.LineSpeed;
    // This and the level timer are fixed to off, not taken from the items, so a value stored in
    // the scene has no effect.
    config.brainlessMode = false;
    config.useLevelTimer = false;
    config.showSpecialPeriod = items.bonusLevel.Period;
    config.varnekBonusSystem = items.bonusLevel.VarnekBonusSystem;
    config.bonusLevelInterruptionTime = items.bonusLevel.VarnekBonusTime;
    config.showRoulette = true;
    config.showRouletteLevel = items.roulette.StartFromLevel;
    config.useGiftSkinProgress = items.giftProgress.IsEnabled;
    config.showGiftProgressAfterLevel = items.giftProgress.StartFromLevel;
    config.useQuests = items.questMissions.IsEnabled;
    config.showHueOffer = items.hue.IsEnabled;
    config.hueButtonRV = items.hue.ButtonRV;
    config.showHueOfferLevel = items.hue.StartFromLevel;
    config.closeTimer = items.hue.CloseTimer;
    config.showNoTouchFs = items.noTouchFs.IsEnabled;
    config.noTouchFsDelay = items.noTouchFs.Delay;
    config.holeSizeMult = items.holes.HoleSizeMult;
    config.useClientLevelSystem = items.clientLevelSystem.IsEnabled;
}

void ApplyLevelsOrder(BrovaLevelsView& view, const LevelsOrderConfig& order) {
    const LevelsSequence* regular = view.GetSequence(LevelType::Regular);
    if (!order.IsEnabled || !regular) return;

    // A missing order is read as empty text, which yields no names and so ends in the warning
    // below.
    LevelsSequence reordered = Reordered(*regular, order.Order.value_or(""));
    if (reordered.levelNames.empty()) {
        Log::Warning("LevelsOrderConfig.Order names no level: the built-in order holds");
        return;
    }
    // Reordered has copied the names and references it needs, so the pointer to the old list is
    // not used after this.
    view.SetSequence(std::move(reordered));
    Log::Info("---Level Order Changed With PalvoRemote");
}

}  // namespace Brova::RemoteConfig
