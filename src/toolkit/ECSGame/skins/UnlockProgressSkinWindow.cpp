/*
 * Waits for an answer, applies it to the target skin and leaves for the next level. The button and
 * the close press merely record the answer; the routine started in `OnEnable` polls for it and
 * acts.
 */
#include "toolkit/ECSGame/skins/UnlockProgressSkinWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "toolkit/ECSGame/levels/EndLevelWindow.h"
#include "toolkit/ECSGame/skins/ProgressSkinController.h"
#include "toolkit/ECSGame/skins/SkinItemView.h"

namespace VelmarTools::ECSGame {

void UnlockProgressSkinWindow::OnCreate() {
    Window::OnCreate();
    unlockFreeButton->onClick.Subscribe(*this, [this] { Answer(true); });
    unlockFreeButton->node().SetActive(true);
    if (unlockButton) unlockButton->node().SetActive(false);
}

void UnlockProgressSkinWindow::OnEnable() {
    Window::OnEnable();
    // Cleared before the routine starts, or the previous opening's answer would be applied at
    // once.
    answerReceived_ = false;
    const int target = GameRoot::Get<ProgressSkinController>()->skinIndToUnlock();
    ProgressSkinItemView::Show(ico, icoFilled, target, 1);
    StartRoutine(AwaitingAnswer());
}

void UnlockProgressSkinWindow::Answer(bool unlock) {
    answerReceived_ = true;
    unlock_ = unlock;
}

Task<> UnlockProgressSkinWindow::AwaitingAnswer() {
    while (!answerReceived_) co_await NextFrame();
    // Reads `unlock_` on resuming, so the last answer given before that counts.
    GameRoot::Get<ProgressSkinController>()->UnlockOrLooseSkin(unlock_);
    LeaveForNextLevel(*this);
}

}  // namespace VelmarTools::ECSGame
