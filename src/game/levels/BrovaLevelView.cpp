/*
 * Supplies the title of a level and, once the level is shown, polls the sewing progress to time an
 * interstitial.
 */
#include "game/levels/BrovaLevelView.h"

#include <fmt/format.h>

#include "game/levels/GameManager.h"
#include "platform/text/Localization.h"
#include "services/ads/BrovaPalvoManager.h"
#include "sewing/level/SewingManager.h"
#include "sewing/toy/SewingHole.h"

namespace Brova {

std::string BrovaLevelView::NumberedName() {
    // The wide type leaves room for adding 1 to the largest 32-bit index.
    const std::int64_t index = GameManager::LevelIndex();
    return fmt::format("{0} {1}", Platform::Translate("UI_Header_Level"), index + 1);
}

// A name set on the template wins over the numbered one.
std::string BrovaLevelView::locationName() const {
    return _locationName.empty() ? NumberedName() : _locationName;
}

void BrovaLevelView::OnLocationShown() {
    StartRoutine(WatchForMidLevel());
}

Task<> BrovaLevelView::WatchForMidLevel() {
    constexpr float midLevelPercent = 60;
    // Waits before the first check, then looks once a second: 59 percent keeps it waiting, 60 ends
    // the loop. The request is therefore made once per run.
    do {
        co_await Seconds(1);
    } while (SewingManager::instance->LevelCompletePercent < midLevelPercent);
    BrovaPalvoManager::instance()->InterstitialShow_MidLevel({});
}

void BrovaLevelView::ResetHolesScale() {
    for (SewingHole* hole : node().FindAllInChildren<SewingHole>()) hole->node().setLocalScale(1);
}

}  // namespace Brova
