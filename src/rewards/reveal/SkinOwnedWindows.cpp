/*
 * Plays the reveal of a won skin and handles the buttons that follow it. Both windows share
 * Reveal, which hides the picture and the action button, then brings them back in turn. The
 * wheel's window just closes, while the quest's window grants the skin once a video has been
 * earned. Closing either one goes through an interstitial request.
 */
#include "rewards/reveal/SkinOwnedWindows.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameConfig.h"
#include "rewards/skins/BrovaSkinController.h"
#include "services/ads/AdRequests.h"

namespace Brova {

Task<> SkinRevealWindow::Reveal(SkinConfig config, Ref<Button> action) {
    // The picture is reused, so a tween left from an earlier showing would compete with the new
    // one for its scale.
    Tweens::Kill(_skinImage->node());
    action->node().SetActive(false);
    _explosion->SetActive(false);
    _skinImage->sprite = config->ico;
    _skinImage->node().SetActive(false);
    co_await Seconds(0.1f);

    Node& picture = _skinImage->node();
    _explosion->SetActive(true);
    picture.SetActive(true);
    picture.setLocalScale(1);
    // The routine does not wait for this sequence. The picture grows for 0.3 s and shrinks for 0.5
    // s, so the button appears 0.8 s after the picture.
    Sequence(picture)
        .Append(Tweens::Scale(picture, 1.1f, 0.3f))
        .Append(Tweens::Scale(picture, 1.f, 0.5f))
        .OnComplete(*action, [action] { action->node().SetActive(true); });
}

void NewSkinOwnedWindow::OnCreate() {
    _wowButton->onClick.Subscribe(*this, &NewSkinOwnedWindow::OnWowPressed);
}

void NewSkinOwnedWindow::Show() {
    ResetButtonPressed();
    Window::Show<NewSkinOwnedWindow>();
}

Task<> NewSkinOwnedWindow::AnimateSkinRoutine(SkinConfig config) {
    return Reveal(std::move(config), _wowButton);
}

void NewSkinOwnedWindow::OnWowPressed() {
    RequestInterstitial(
        *this, AdPlacement::close_newSkinOwned_fs, [this] { Close(); },
        GameConfig::instance->FsOnWindowClose);
}

void NewQuestSkinOwnedWindow::OnCreate() {
    _getButton->onClick.Subscribe(*this, &NewQuestSkinOwnedWindow::OnGetPressed);
    _noThanksButton->onClick.Subscribe(*this, &NewQuestSkinOwnedWindow::Close);
}

void NewQuestSkinOwnedWindow::Show() {
    ResetButtonPressed();
    Window::Show<NewQuestSkinOwnedWindow>();
}

void NewQuestSkinOwnedWindow::AnimateSkin(SkinConfig config, const std::string& description) {
    _descriptionText->setText(description);
    // Stops an earlier reveal, which could otherwise bring back the buttons in the middle of this
    // one.
    StopAllRoutines();
    StartRoutine(AnimateSkinRoutine(std::move(config)));
}

Task<> NewQuestSkinOwnedWindow::AnimateSkinRoutine(SkinConfig config) {
    // Kept for OnGetPressed, which runs long after this routine's argument was passed.
    _config = config;
    _noThanksButton->node().SetActive(false);
    co_await StartRoutine(Reveal(_config, _getButton));
    // Counted from the picture's appearance, so the refusal is offered about 0.2 s after the
    // button that takes the skin.
    co_await Seconds(1);
    _noThanksButton->node().SetActive(true);
}

void NewQuestSkinOwnedWindow::OnGetPressed() {
    RequestVideo(*this, AdPlacement::quest_unlockSkin_rv, [this](bool earned) {
        // Without the reward the window stays open and the skin is not owned.
        if (!earned) return;
        _config->Controller()->OwnSkin(_config->id);
        Close();
    });
}

void NewQuestSkinOwnedWindow::Close() {
    // The base class is named in the callback because a plain Close would come back here and
    // request another interstitial.
    RequestInterstitial(
        *this, AdPlacement::close_questFinished_fs, [this] { Zid3UWindow::Close(); },
        GameConfig::instance->FsOnWindowClose);
}

}  // namespace Brova
