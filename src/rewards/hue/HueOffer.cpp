/*
 * Lets the player pick a hue on a slider, then apply it or leave. Until the slider is moved a
 * countdown can run, which closes the offer at zero; a move stops it and pauses the game until the
 * offer is disabled. Applying needs a video unless one has already paid for this level, and
 * `ColorizeApplied` then tells the listeners. `_offset` is the hue that the slider returns to when
 * the offer closes with nothing applied.
 */
#include "rewards/hue/HueOffer.h"

#include "engine/core/Time.h"
#include "game/GameConfig.h"
#include "game/levels/GameManager.h"
#include "rewards/hue/HueBehaviour.h"
#include "services/ads/AdRequests.h"
#include "services/analytics/HCAnalyticsManager.h"

namespace Sewing {

float HueOffer::TimerStartValue() {
    return GameConfig::instance->closeTimer;
}

void HueOffer::OnCreate() {
    BehaviourHasInstance::OnCreate();
    _slider->onValueChanged.Subscribe(*this, &HueOffer::OnValueChanged);
    _closeBtn->onClick.Subscribe(*this, [this] { Hide(/*hueApplied=*/false); });
    _colorizeBtn->onClick.Subscribe(*this, &HueOffer::OnColorizePressed);
    _colorizeFreeBtn->onClick.Subscribe(*this, &HueOffer::OnColorizePressed);
    node().SetActive(false);
}

void HueOffer::OnEnable() {
    BehaviourHasInstance::OnEnable();
    _timer = TimerStartValue();
    _timerProgressImg->fillAmount = 1;
    // A start value of 0 or less means no countdown: the offer then stays until a button closes
    // it.
    SetTicking(_timer > 0);
    _blocker->SetActive(false);
    _fingerAnimator->SetActive(true);
    _colorizeFreeBtn->node().SetActive(*HueBehaviour::AdWatched);
    _colorizeBtn->node().SetActive(!*HueBehaviour::AdWatched);
}

void HueOffer::OnFrame() {
    if (!isTicking) return;
    // `MoveTowards` does not pass 0, so the test for exactly 0 below holds after a long frame too.
    _timer = MoveTowards(_timer, 0, Time::deltaTime());
    _timerProgressImg->fillAmount = TimerProgress();
    if (_timer == 0) Hide(/*hueApplied=*/false);
}

// Here and not in `Hide`: the offer also goes with its screen, and with its level.
void HueOffer::OnDisable() {
    if (std::exchange(pausedGame_, false)) GameManager::UnPause();
}

void HueOffer::SetTicking(bool ticking) {
    isTicking = ticking;
    _timerProgressImg->node().SetActive(ticking);
}

void HueOffer::SubscribeHueChanged(Object& owner, std::function<void(float)> listener) {
    _slider->onValueChanged.Subscribe(owner, std::move(listener));
}

void HueOffer::OnValueChanged(float /*value*/) {
    SetTicking(false);
    // `ResetHue` also moves the slider, and outside a running offer that must not pause the game.
    if (!isRunning()) return;
    _blocker->SetActive(true);
    _fingerAnimator->SetActive(false);
    // Remembered so that `OnDisable` lifts only a pause that was set here.
    pausedGame_ = true;
    GameManager::Pause();
}

void HueOffer::ResetHue(float offset) {
    _offset = offset;
    // Wrapped into 0 to 1: an offset of 1.25 becomes 0.25.
    _slider->setValue(Clamp01(glm::fract(offset)));
}

void HueOffer::Hide(bool hueApplied) {
    _blocker->SetActive(false);
    node().SetActive(false);
    if (hueApplied) {
        // The applied hue becomes the one to return to next time.
        _offset = _slider->value();
    } else {
        ResetHue(_offset);
    }
}

void HueOffer::OnColorizePressed() {
    const auto apply = [this](bool earned) {
        if (!earned) return;
        // Hiding it as applied leaves the slider where it is; the listeners then store the hue
        // they heard last.
        Hide(/*hueApplied=*/true);
        ColorizeApplied.Raise();
        // Widened before the 1 is added, so that the largest index cannot overflow; index 4 is
        // reported as Level_5.
        HCAnalyticsManager::TrackCustomEvent(
            fmt::format("CUSTOM:HUE:Level_{}", int64_t{GameManager::LevelIndex()} + 1));
        *HueBehaviour::AdWatched = true;
    };
    RequestVideo(*this, AdPlacement::hueOffer_colorize_rv, apply, !*HueBehaviour::AdWatched);
}

}  // namespace Sewing
