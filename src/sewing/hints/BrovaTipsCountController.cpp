/*
 * Keeps the player's hint count in a single entity and reports changes through AmountChanged.
 * UseTip decides whether a hint costs one from the count.
 */
#include "sewing/hints/BrovaTipsCountController.h"

#include <algorithm>

#include "game/GameConfig.h"
#include "sewing/hints/TipsCount.h"
#include "toolkit/ECSGame/data/ECSUtils.h"

namespace Brova {
namespace {

constexpr std::int64_t maxTips = 9'999'999;

}  // namespace

Entity BrovaTipsCountController::Entity() const {
    return ECSUtils::GetSingleEntity<::TipsCount>(/*canBeNull=*/true);
}

int BrovaTipsCountController::TipsCount() const {
    return ECSUtils::GetComponentData<::TipsCount>(Entity()).count;
}

bool BrovaTipsCountController::PayedHint() const {
    return GameConfig::instance->hintPrice > 0;
}

void BrovaTipsCountController::InitDefault() {
    Controller::InitDefault();
    ECSUtils::CreateEntity(::TipsCount{GameConfig::instance->startHintsCount});
}

void BrovaTipsCountController::OnInited() {
    Controller::OnInited();
    // A count that was already loaded is kept; the starting number is given only when there is
    // none.
    if (!Entity()) InitDefault();
}

bool BrovaTipsCountController::UseTip(bool force) {
    // Forced and paid hints skip the count but still mark the level as helped.
    if (!force && !PayedHint()) {
        if (!HasTips()) return false;
        AddTips(-1);
    }
    TipUsedOnThisLevel = true;
    return true;
}

void BrovaTipsCountController::AddTips(int count) {
    ECSUtils::ModifyComponent<::TipsCount>(Entity(), [count](::TipsCount& tips) {
        // Added in 64 bits so that the sum cannot overflow before it is clamped. A count of 5 with
        // -8 added becomes 0, though the event still reports -8.
        tips.count = int(std::clamp<std::int64_t>(std::int64_t(tips.count) + count, 0, maxTips));
    });
    AmountChanged.Raise(count);
}

void BrovaTipsCountController::SetTipsCount(int count) {
    const int before = TipsCount();
    ECSUtils::SetComponentData(Entity(), ::TipsCount{count});
    // Subtracted as doubles to avoid integer overflow; going from 12 to 5 raises -7.
    AmountChanged.Raise(TruncateToInt(double(count) - before));
}

}  // namespace Brova
