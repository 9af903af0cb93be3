/*
 * Writes a reward as shortened text, either at once or counted up alongside a tween.
 */
#include "toolkit/ECSGame/levels/GainedRewardView.h"

#include "engine/ui/Label.h"
#include "toolkit/UI/tweens/TweenInTime.h"
#include "toolkit/numbers/NumberTexts.h"
#include "toolkit/time/AsyncUtils.h"

namespace VelmarTools::ECSGame {

void GainedRewardView::SetReward(double reward) {
    rewardText->setText(Utils::ToStringWithSuffixes(reward));
}

void GainedRewardView::PlayTween() {
    tween->SetEnabled(true);
}

Task<> GainedRewardView::ShowingReward(double reward) {
    // Not awaited yet, so the pulse and the count overlap. The await at the end covers a tween
    // that outlasts `duration`.
    const Task<> pulse = tween->PlayingOnce();
    // For a reward of 200, progress 0.25 shows 50.
    const auto countUp = [this, reward](float progress) { SetReward(reward * progress); };
    co_await AsyncUtils::SecondsWithProgress(duration, countUp, true);
    co_await pulse;
}

}  // namespace VelmarTools::ECSGame
