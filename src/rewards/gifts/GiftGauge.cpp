/*
 * Draws a gift's progress as a fill from 0 to 1, with the line, the picture and the percentage
 * moved together in `setFill`. `ShowLockedLook` starts from the saved share, `Rise` animates it
 * upwards and leaves its verdict in `TargetReached`, and `BurstOpen` swaps the gift for the skin.
 * Progress is only read here, so callers save the points after the rise.
 */
#include "rewards/gifts/GiftGauge.h"

#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/BrovaRoot.h"
#include "rewards/gifts/GiftProgressControllers.h"

namespace Brova {
namespace {

void SetHeight(RectTransform& rect, float y) {
    rect.setAnchoredPosition({rect.anchoredPosition().x, y});
}

/// Rounds down; the margin is for shares such as 0.53, which a float holds as 0.52999.
int WholePercent(float share) {
    return FloorToInt(share * 100 + 0.001f);
}

}  // namespace

BrovaGiftSkinProgressionController& GiftGauge::gifts() {
    return *BrovaRoot::instance->bgGiftProgress;
}

void GiftGauge::setFill(float fill) {
    // The starting value of -1 lets a first fill of 0 through.
    if (std::exchange(_fill, fill) == fill) return;
    const float height = fill * _progressLine->parentRect()->size().y;
    SetHeight(*_progressLine, height);
    // With a threshold of 0.03, a fill of 0 shows 0.03 of the picture and a fill of 1 shows 0.97.
    _progressImage->fillAmount = Lerp(_fillThreshold, 1 - _fillThreshold, fill);
    _progressText->setText(fmt::format("{}%", WholePercent(fill)));

    const float highest = _textCeiling - _progressText->layout().size().y / 2;
    const float above = height + _textOffset;
    // With a ceiling of 300 and a text 40 high, `highest` is 280: a line at 250 would put the text
    // at 290, so it goes to 210 instead.
    SetHeight(RectOf(_progressText->node()),
              above <= highest ? above : std::min(height - _textOffset, highest));
}

void GiftGauge::ShowLockedLook() {
    TargetReached = false;
    _lockedParent->SetActive(true);
    _unlockedParent->SetActive(false);
    _adEffect->SetActive(false);
    _explosion->SetActive(false);
    const SkinProgressiveLock lock = gifts().Data();
    setFill(lock.progress / lock.target);
}

void GiftGauge::ShowUnlockedLook() {
    _accelerateBtn->node().SetActive(false);
    _lockedParent->SetActive(false);
    _unlockedParent->SetActive(true);
    _skinImage->node().SetActive(false);
}

Task<> GiftGauge::Rise(float add, float speed) {
    auto [target, progress] = gifts().Data();
    // Capped at the target: 90 points and 25 more give a goal of 100, on which the loop lands
    // exactly.
    const float goal = MoveTowards(progress, target, add);
    setFill(progress / target);
    while (progress < goal) {
        progress = MoveTowards(progress, goal, speed * Time::deltaTime());
        setFill(progress / target);
        co_await EndOfFrame();
    }
    TargetReached = goal >= target;
}

Task<> GiftGauge::BurstOpen() {
    constexpr float punchTime = 0.1f;
    _explosion->SetActive(true);
    _finalGift->node().SetActive(false);
    _finalGift->node().setLocalScale(1);

    Node& skin = _skinImage->node();
    skin.SetActive(true);
    skin.setLocalScale(1);
    Tweens::Scale(skin, 1.2f, punchTime).SetLoops(2, LoopMode::Yoyo);
    co_await Seconds(2 * punchTime);
}

}  // namespace Brova
