/*
 * Keeps one gift skin marked as the target that won levels fill. The mark is the
 * `WinProgressTarget` component and the points are in the `SkinProgressiveLock` of the same
 * entity, so reading and adding both start from `TargetEntity`. At start the mark is cleared if
 * gifts are switched off, kept if its skin can still be filled, and otherwise moved to the first
 * locked gift.
 */
#include "rewards/gifts/GiftProgressControllers.h"

#include "game/GameConfig.h"
#include "toolkit/numbers/RandomValues.h"

namespace Brova {
namespace {

constexpr float fullProgress = 100;
constexpr int leastPerLevel = 15;
constexpr int mostPerLevel = 35;

/// False for a saved target that the catalogue no longer locks.
bool CanBeFilled(Entity target) {
    SkinProgressiveLock lock;
    // A target of 0 is refused because the gauge divides by it.
    return target && ECSUtils::HasComponent<SkinLocked>(target) && ECSUtils::TryGet(target, lock) &&
           lock.target > 0;
}

}  // namespace

const std::vector<SkinConfig>& BrovaGiftSkinProgressionController::viewConfigs() {
    return GiftProgressionRewardsConfig::instance->rewards;
}

SkinProgressiveLock BrovaGiftSkinProgressionController::Data() {
    return ECSUtils::GetComponentData<SkinProgressiveLock>(TargetEntity());
}

SkinConfig BrovaGiftSkinProgressionController::GetTargetConfig() const {
    const int64_t id = ECSUtils::GetComponentData<BrovaSkinId>(TargetEntity()).id;
    return SkinController().GetSkinConfig(id);
}

void BrovaGiftSkinProgressionController::OnInited() {
    if (!GameConfig::instance->useGiftSkinProgress) {
        ClearProgression();
    } else if (!CanBeFilled(TargetEntity())) {
        ProgressiveLockNext();
    }
}

void BrovaGiftSkinProgressionController::ProgressiveLockNext() {
    // The old mark goes first, since `TargetEntity` looks for a single marked entity. If no reward
    // is locked any more, none is marked and `ProgressionExists` turns false.
    if (const Entity previous = TargetEntity()) {
        ECSUtils::RemoveComponent<WinProgressTarget>(previous);
    }
    for (const SkinConfig& reward : viewConfigs()) {
        if (!SkinController().IsLocked(reward->id)) continue;
        const Entity target = SkinController().GetSkinEntity(reward->id);
        ECSUtils::AddComponent(target, SkinProgressiveLock{.target = fullProgress});
        ECSUtils::AddComponent<WinProgressTarget>(target);
        return;
    }
}

void BrovaGiftSkinProgressionController::ClearProgression() {
    if (const Entity target = TargetEntity()) {
        ECSUtils::TryRemoveComponent<SkinProgressiveLock>(target);
        ECSUtils::RemoveComponent<WinProgressTarget>(target);
    }
}

float BrovaGiftSkinProgressionController::GetPerLevelProgression() {
    return progressionPerLevel = float(Utils::Random(leastPerLevel, mostPerLevel));
}

void BrovaGiftSkinProgressionController::AddProgress(float value) {
    if (!ProgressionExists()) return;
    ECSUtils::ModifyComponent<SkinProgressiveLock>(TargetEntity(), [=](SkinProgressiveLock& lock) {
        // 90 points and 25 more end at 100; the other 15 do not carry over to the next gift.
        lock.progress = MoveTowards(lock.progress, lock.target, value);
    });
}

void BrovaGiftSkinProgressionController::CompleteProgression(int64_t id, bool own) {
    // Unlocked before moving on, or the search would find this same skin still locked and pick it
    // again.
    SkinController().UnlockSkin(id);
    if (own) OwnSkin(id);
    ProgressiveLockNext();
}

}  // namespace Brova
