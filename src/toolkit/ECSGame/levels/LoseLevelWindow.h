/*
 * Declares the window of a lost level, with an optional restart and an optional continuation for
 * an ad.
 */
#pragma once

#include "toolkit/ECSGame/levels/EndLevelWindow.h"
#include "toolkit/ads/WatchAdButtonView.h"

namespace VelmarTools::ECSGame {

class LoseLevelWindow : public EndLevelWindow {
public:
    Ref<WatchAdButtonView> continueForAdButton;  ///< Optional.
    Ref<Button> restartLevelButton;              ///< Optional.
    float showingDelay = 0.5f;                   ///< Real seconds.

    /// After `showingDelay`.
    static void Show();

    // A level called LEVEL 5 gets a title of two lines, LEVEL 5 and FAILED!
    std::string shownText() const override { return EndLevelWindow::shownText() + "\nFAILED!"; }

protected:
    // Bound to the ad button's watched event, not to its press.
    virtual void OnContinueAdWatched();

    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace VelmarTools::ECSGame
