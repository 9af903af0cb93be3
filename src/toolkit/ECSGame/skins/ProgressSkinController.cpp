/*
 * Keeps one target skin and a percent count in the `ProgressSkin` component. Wins and ads add
 * percents; from 100 on, `UnlockOrLooseSkin` settles the target and aims at the next locked skin,
 * wrapping past the end of the list.
 */
#include "toolkit/ECSGame/skins/ProgressSkinController.h"

#include "toolkit/collections/Indices.h"

namespace VelmarTools::ECSGame {
namespace {

// Also serves as a start for the search: -1 + 1 makes index 0 the first candidate.
constexpr int noSkin = -1;

}  // namespace

void ProgressSkinController::InitDefault() {
    SkinsControllerOf::InitDefault();
    AimAfter(noSkin);
}

void ProgressSkinController::OnInited() {
    SkinsControllerOf::OnInited();
    // A list that has grown may offer a target again. The progress so far is kept: it is spent
    // only on a target.
    if (Utils::IndIsValid(skins(), skinIndToUnlock())) return;
    const int target = GetNextSkinIndToUnlock(noSkin);
    ECSUtils::ModifyComponent<ProgressSkin>(
        entity(), [&](ProgressSkin& skin) { skin.skinIndToUnlock = target; });
}

float ProgressSkinController::GetProgress(int skinInd) const {
    if (skinInd == skinIndToUnlock()) return progress();
    return IsLocked(skinInd) ? 0 : 1;
}

void ProgressSkinController::GiveWinProgress() {
    AddPercents(GetPercentsPerLevel());
}

void ProgressSkinController::GiveAdProgress() {
    // The win itself is granted separately, so the ad adds the rest: at 10 percent per level and a
    // multiplier of 5, 4 * 10 = 40.
    const float fromWin = (adWinRewardMultiplier() - 1) * float(GetPercentsPerLevel());
    AddPercents(RoundToInt(fromWin + float(GetPercentsPerAd())));
}

void ProgressSkinController::AddPercents(int percents) {
    ECSUtils::ModifyComponent<ProgressSkin>(entity(), [&](ProgressSkin& skin) {
        // Summed in double, where the addition cannot overflow an int. Nothing caps the sum at
        // 100; `progress` clamps it for display.
        skin.percentsProgress = TruncateToInt(double(skin.percentsProgress) + percents);
    });
}

void ProgressSkinController::UnlockOrLooseSkin(bool unlocked) {
    if (!unlockAvailable()) return;
    const int target = skinIndToUnlock();
    if (unlocked && target != noSkin) UnlockSkin(target);
    AimAfter(target);
}

void ProgressSkinController::AimAfter(int prev) {
    // Replaces the whole component, so percents beyond 100 do not carry over to the next target.
    ECSUtils::SetComponentData(entity(),
                               ProgressSkin{.skinIndToUnlock = GetNextSkinIndToUnlock(prev)});
}

int ProgressSkinController::GetNextSkinIndToUnlock(int prev) const {
    const int count = skinsCount();
    for (int step = 1; step <= count; ++step) {
        // With 3 skins and `prev` 1 this tries 2, 0, 1. `prev` comes last, so a skin passed over
        // returns at once only if no other is locked.
        const int ind = (prev + step) % count;
        if (IsLocked(ind)) return ind;
    }
    return noSkin;
}

}  // namespace VelmarTools::ECSGame
