/*
 * Turns a press into a skipped level or, with `useHintOnSkip`, into the level's hint. Click
 * requests a video, whose earned result reaches ExecuteAction, and ExecuteAction chooses between
 * the two outcomes.
 */
#include "sewing/buttons/BrovaSkipLevelButton.h"

#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/windows/BrovaWindows.h"
#include "services/ads/AdRequests.h"
#include "sewing/hints/BrovaTipsCountController.h"
#include "sewing/hints/SewingHelp.h"
#include "sewing/level/SewingManager.h"

namespace Sewing {

void BrovaSkipLevelButton::OnCreate() {
    CoreGameTopButton::OnCreate();
    instance = this;
}

void BrovaSkipLevelButton::OnEnable() {
    _spark->Play();
    if (const auto root = BrovaRoot::instance; root && root->levels) {
        _adIcon->SetActive(!root->levels->isBonusLevel);
    }
}

void BrovaSkipLevelButton::Click() {
    CoreGameTopButton::Click();
    const auto onVideoEnded = [this](bool earned) {
        if (earned) ExecuteAction();
    };
    RequestVideo(*this, AdPlacement::core_skip_rv, onVideoEnded,
                 !BrovaWindows::LevelsController().isBonusLevel);
}

void BrovaSkipLevelButton::ExecuteAction() {
    // The video's result can come well after the click, so the level may be over by now.
    if (!SewingManager::instance || levelHasEnded()) return;
    // A star chain has no hint to give.
    if (GameConfig::instance->useHintOnSkip && SewingHelp::instance) {
        // The flag is set here directly, without a call to UseTip, and before OnTipUsed runs.
        BrovaWindows::TipsController().TipUsedOnThisLevel = true;
        BrovaWindows::instance->OnTipUsed();
    } else {
        SewingManager::instance->SkipLevel();
    }
}

}  // namespace Sewing
