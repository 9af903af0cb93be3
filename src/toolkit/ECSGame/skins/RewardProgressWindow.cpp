/*
 * Runs the reward as routines: the win is granted and its bar animated, then the ad offer appears,
 * and after a pause the other buttons. Both kinds of grant go through `GivingRewardAnimated`,
 * where `showingAnim_` acts as a lock that lets one run at a time. A grant that reaches 100
 * percent opens the unlock window.
 */
#include "toolkit/ECSGame/skins/RewardProgressWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "toolkit/ECSGame/skins/ProgressSkinController.h"
#include "toolkit/ECSGame/skins/SkinItemView.h"
#include "toolkit/ECSGame/skins/UnlockProgressSkinWindow.h"
#include "toolkit/numbers/NumberTexts.h"
#include "toolkit/time/AsyncUtils.h"

namespace VelmarTools::ECSGame {
namespace {

constexpr float fillSeconds = 0.5f;
/// The ad offer stands alone for this long.
constexpr float secondsBeforeNext = 1;
/// The text truncates, and as a float 80 percent lies just below 0.8.
constexpr float percentSlack = 1e-5f;

ProgressSkinController& ProgressSkins() {
    return *GameRoot::Get<ProgressSkinController>();
}

void ShowButton(Ref<Component> button, bool shown) {
    if (button) button->node().SetActive(shown);
}

}  // namespace

void RewardProgressWindow::OnCreate() {
    EndLevelWindow::OnCreate();
    if (nextLevelButton) {
        nextLevelButton->onClick.Subscribe(*this, &RewardProgressWindow::OnNextLevelPressed);
    }
    if (restartLevelButton) {
        restartLevelButton->SubscribeAdWatched([this] { OnRestartLevelPressed(); });
    }
    if (multiplyRewardButton) {
        multiplyRewardButton->SubscribeAdWatched([this] { OnMultiplyRewardPressed(); });
    }
}

void RewardProgressWindow::OnEnable() {
    EndLevelWindow::OnEnable();
    // The previous opening may have left the buttons shown.
    ShowButton(restartLevelButton, false);
    ShowButton(multiplyRewardButton, false);
    ShowButton(nextLevelButton, false);
    StartRoutine(Rewarding());
}

void RewardProgressWindow::OnDisable() {
    EndLevelWindow::OnDisable();
    // If it stayed set after an animation was cut short, the next grant would wait for it forever.
    showingAnim_ = false;  // Its routine ends here.
}

Task<> RewardProgressWindow::Rewarding() {
    co_await GivingRewardAnimated(AdType::forWin);
    // At 100 percent the grant has opened the unlock window, so this one may no longer be shown.
    if (!shown()) co_return;
    ShowButton(multiplyRewardButton, proposeAds());

    co_await Seconds(secondsBeforeNext);
    while (showingAnim_) co_await NextFrame();
    // Tested after the wait, because an ad grant made meanwhile may have completed the skin.
    ShowButton(restartLevelButton, !ProgressSkins().unlockAvailable() && proposeAds());
    ShowButton(nextLevelButton, true);
}

void RewardProgressWindow::OnMultiplyRewardPressed() {
    // Hidden at once, so that one win is not multiplied twice.
    ShowButton(multiplyRewardButton, false);
    StartRoutine(GivingRewardAnimated(AdType::forAd));
}

Task<> RewardProgressWindow::GivingRewardAnimated(AdType type) {
    while (showingAnim_) co_await NextFrame();
    // There is no `co_await` between the end of the wait and this line, so a second waiting grant
    // finds the flag set.
    showingAnim_ = true;

    // The grant is stored before the animation starts, so closing the window midway loses none of
    // it. Progress is clamped: 80 percent plus 40 fills the bar from 0.8 to 1.
    const float from = ProgressSkins().progress();
    if (type == AdType::forAd) {
        ProgressSkins().GiveAdProgress();
    } else {
        ProgressSkins().GiveWinProgress();
    }
    const float to = ProgressSkins().progress();
    const auto fill = [=, this](float t) {
        ShowProgress(std::lerp(from, to, glm::smoothstep(0.f, 1.f, t)));
    };
    co_await AsyncUtils::SecondsWithProgress(fillSeconds, fill);

    showingAnim_ = false;
    if (ProgressSkins().unlockAvailable()) UnlockProgressSkinWindow::Show();
}

void RewardProgressWindow::ShowProgress(float progress) {
    ProgressSkinItemView::Show(skinIco, skinIcoFilled, ProgressSkins().skinIndToUnlock(), progress);
    progressText->setText(Utils::ToShownPercents(progress + percentSlack));
}

}  // namespace VelmarTools::ECSGame
