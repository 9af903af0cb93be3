#pragma once

#include "engine/ui/Button.h"
#include "game/windows/Zid3UWindow.h"
#include "rewards/roulette/RouletteRewards.h"

namespace Brova::UI {

/// The prize wheel: one free spin a day, and any number for a video.
class BrovaRouletteWindow : public Zid3UWindow {
public:
    Ref<Roulette> _roulette;
    Ref<RouletteRewards> _rouletteRewards;
    Ref<Button> _spinButton;  ///< For a video.
    Ref<Button> _freeSpinButton;
    Ref<Button> _noThanks;
    Ref<Label> _timerText;

    /// The result: the jackpot's skin, whose winning closes the window.
    SkinConfig ReceivedSkin;

    void Show() override;
    /// Spends the free spin on one that stops on the last segment.
    void DebugJackpotSpin();

protected:
    void OnCreate() override;

private:
    Task<> KeepUpToDate();
    void UpdateView();
    void SetButtonsInteractable(bool interactable);
    void FreeButtons();
    void SpendFreeSpin();
    void OnFreeSpin();
    void OnSpinForVideo();
    void OnRewardReceived(RouletteItemView& item);
    void OnNoThanks();
};

}  // namespace Brova::UI
