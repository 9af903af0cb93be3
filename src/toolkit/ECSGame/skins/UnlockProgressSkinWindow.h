#pragma once

#include "toolkit/UI/windows/Window.h"
#include "toolkit/ads/WatchAdButtonView.h"

namespace Engine {
class Image;
}

namespace VelmarTools::ECSGame {

/// Offers the completed progress skin. Whatever the answer, the next level follows.
class UnlockProgressSkinWindow : public Window {
public:
    Ref<Image> ico;
    Ref<Image> icoFilled;
    Ref<WatchAdButtonView> unlockButton;  ///< Kept hidden: the skin is free.
    Ref<Button> unlockFreeButton;

    static void Show() { Window::Show<UnlockProgressSkinWindow>(); }

    /// Passes the skin over.
    void OnClosePressed() override { Answer(false); }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Answer(bool unlock);
    Task<> AwaitingAnswer();

    bool answerReceived_ = false;
    bool unlock_ = false;
};

}  // namespace VelmarTools::ECSGame
