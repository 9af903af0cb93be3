/*
 * Covers the game with an ad overlay after a stretch without input. Nothing is timed until
 * ApplyConfig has run, which happens once the publisher SDK reports that it is ready; from then on
 * OnFrame either restarts the idle count or calls Show. Show and Hide share one flag and one
 * animation handle, so each can interrupt the other halfway.
 */
#include "services/inactivity/InactivityScreenController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "platform/publisher/PublisherSdk.h"

namespace InactivityScreen {

using Platform::PublisherSdk;

bool InactivityScreenController::HasAnyInput() {
    for (int key = 0; key < int(Key::Count); ++key) {
        // Held, not newly pressed: a key kept down for longer than the delay still counts as
        // activity.
        if (Input::KeyHeld(Key(key))) return true;
    }
    return Input::pointerHeld() || !Input::fingers().empty();
}

bool InactivityScreenController::IsMrecAvailable() {
    return Platform::AdService::current().isMediumRectangleReady();
}

void InactivityScreenController::SubscribeInactivityScreenShown(
    std::function<void(bool)> callback) {
    shownCallback = std::move(callback);
}

void InactivityScreenController::OnCreate() {
    // Comes before the test for an earlier instance, so that a duplicate hides its overlay as
    // well.
    SetCovering(false);
    if (Instance) {
        setEnabled(false);
        return Destroy(node());
    }
    Instance = this;
    node().KeepAcrossScenes();
}

void InactivityScreenController::OnFirstFrame() {
    PublisherSdk::current().SubscribeInitFinished(*this, [this] { OnInitFinished(); });
}

void InactivityScreenController::OnInitFinished() {
    PublisherSdk& sdk = PublisherSdk::current();
    if (sdk.settings().useRemoteConfig) configFromPalvoRemote = sdk.GetItem<Config>();
    ApplyConfig();
}

auto InactivityScreenController::config() const -> Config {
    // Chosen afresh at each call, but isActive_ and showDelay take up a change only when
    // ApplyConfig runs again.
    if (configFromPalvoRemote && !isForceDefaultValue) return *configFromPalvoRemote;
    return {defaultIsInactivityEnabled, defaultShowDelayTimeInSeconds};
}

void InactivityScreenController::ApplyConfig() {
    isActive_ = config().IsEnabled;
    if (!isActive_) return;
    time = Time::time();
    showDelay = config().InactityScreenMrecDuration;
}

void InactivityScreenController::OnFrame() {
    if (!isActive_) return;
    if (HasAnyInput()) {
        time = Time::time();
    } else if (Time::time() - time >= showDelay && IsMrecAvailable()) {
        Show();
    }
}

void InactivityScreenController::SetCovering(bool covering) {
    root->node().SetActive(covering);
    // Off even while covering: Show turns it on once the button has grown to full size.
    root->interactable = false;
    root->blocksRaycasts = covering;
    root->alpha = covering ? 1 : 0;
}

void InactivityScreenController::Show() {
    if (std::exchange(isShowing, true)) return;
    // Had Hide's animation run on, its end would uncover the screen that is being covered here.
    animation_.Kill();
    SetCovering(true);
    mrecAd->node().SetActive(true);
    button->setLocalScale(0);
    // In real time: a paused game must not leave the overlay up without its button.
    animation_ = Sequence(*this)
                     .AppendInterval(0.25f)
                     .Append(Tweens::Scale(*button, 1.f, 0.25f).SetEase(Ease::OutBack))
                     .Unscaled()
                     .OnComplete(*this, [this] { root->interactable = true; });
    if (shownCallback) shownCallback(true);
}

void InactivityScreenController::Hide() {
    if (!std::exchange(isShowing, false)) return;
    time = Time::time();
    animation_.Kill();
    // Keeps the cover and its block on touches while the button shrinks, but makes the group
    // non-interactable, so the button cannot be pressed twice.
    SetCovering(true);
    mrecAd->node().SetActive(false);
    animation_ = Tweens::Scale(*button, 0.f, 0.15f).Unscaled().OnComplete(*this, [this] {
        button->setLocalScale(1);
        SetCovering(false);
    });
    if (shownCallback) shownCallback(false);
}

}  // namespace InactivityScreen
