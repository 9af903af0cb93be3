#pragma once

#include "toolkit/ECSGame/levels/EndLevelWindow.h"
#include "toolkit/ads/WatchAdButtonView.h"

namespace Engine {
class Image;
}

namespace VelmarTools::ECSGame {

/// After a win: grants the progress skin its share and shows it filling up. At 100 percent it
/// gives way to the `UnlockProgressSkinWindow`.
class RewardProgressWindow : public EndLevelWindow {
public:
    enum class AdType { forWin, forAd };

    // The buttons are optional.
    Ref<Button> nextLevelButton;
    Ref<WatchAdButtonView> multiplyRewardButton;
    Ref<WatchAdButtonView> restartLevelButton;
    Ref<Image> skinIco;
    Ref<Image> skinIcoFilled;
    Ref<Label> progressText;

    static void Show() { Window::Show<RewardProgressWindow>(); }

    std::string shownText() const override { return EndLevelWindow::shownText() + "\nCOMPLETED!"; }
    bool showingAnim() const { return showingAnim_; }

    void OnMultiplyRewardPressed();
    void OnNextLevelPressed() { GoToNextLevel(); }
    void GoToNextLevel() { LeaveForNextLevel(*this); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Rewarding();
    /// Waits its turn when another grant is being shown.
    Task<> GivingRewardAnimated(AdType type);
    void ShowProgress(float progress);

    bool showingAnim_ = false;
};

}  // namespace VelmarTools::ECSGame
