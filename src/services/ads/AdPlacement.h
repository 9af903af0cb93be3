#pragma once

#include <cstdint>
#include <string>

// The names go to the publisher as they stand, so none may be respelled.
// clang-format off
#define BROVA_AD_PLACEMENTS(X) \
    X(NONE) X(winLevel_x2_rv) X(winLevel_x5_rv) X(core_skip_rv) X(core_undo_fs) X(core_undo_rv) \
    X(core_restart_fs) X(winLevel_restart_fs) X(winLevel_next_fs) X(core_restart_rv) \
    X(winLevel_noThanks_fs) X(loseLevel_restart_fs) X(loseLevel_skip_rv) X(specialLevel_rv) \
    X(getCoins_rv) X(core_hint_rv) X(winLevel_fs_beforeShown) X(core_pupup_hint_rv) \
    X(bonusLevel_continue_rv) X(closet_level_unlock_rv) X(specialLevel_skip_fs) \
    X(bonusLevel_skip_fs) X(core_homePressed_fs) X(timer_extend_rv) X(timer_restart_fs) \
    X(roulette_spin_rv) X(skinProgress_acc_rv) X(skinProgress_unlockSkin_rv) \
    X(skinsWindow_unlockSkin_rv) X(hueOffer_colorize_rv) X(mainMenu_noTouch_fs) \
    X(quest_unlockSkin_rv) X(play_draft_bonus_level) X(hueButton_core_rv) \
    X(close_questFinished_fs) X(close_newSkinOwned_fs) X(close_roulette) X(close_skinsWindow) \
    X(close_settins)
// clang-format on

namespace Brova {

/// Where an ad is asked for: "fs" is a full-screen interstitial, "rv" a rewarded video.
enum class AdPlacement : std::int32_t {
#define BROVA_ENUMERATOR(name) name,
    BROVA_AD_PLACEMENTS(BROVA_ENUMERATOR)
#undef BROVA_ENUMERATOR
};

std::string PlacementName(AdPlacement placement);

}  // namespace Brova
