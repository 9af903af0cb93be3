#pragma once

#include "rewards/gifts/GiftGauge.h"
#include "rewards/skins/BrovaSkinViewConfig.h"

namespace Brova {

class Zid3UWindow;

/// The win window's panel, on which the gift fills and is claimed. Hiding it ends all that it does.
class GiftProgression : public Component, public GiftGauge {
public:
    GiftProgression() { _fillThreshold = 0.03f; }

    Ref<Label> _unlockedText;
    Ref<Button> _nextButton;  ///< Its node has an `InputGroup`.
    Ref<Button> _getButton;
    Ref<Label> _boostText;
    Ref<Image> _bgImage;  ///< Lies under `_progressImage`, and shows the same picture.

    /// The player is done with the panel; once for each showing.
    Event<> ProgressionEnded;

    /// Stays hidden when there is no gift to fill.
    void Show();
    void Hide() { node().SetActive(false); }
    /// `speed` is in points a second.
    void AddProgress(float add, float speed, Action onComplete);
    void ShowUnlockedSkin() { StartRoutine(Unlock()); }

protected:
    void OnCreate() override;

private:
    Task<> PayLevel();
    Task<> FillBy(float add, float speed, Action onComplete);
    Task<> Unlock();
    Task<> CelebrateOwning();
    void ShowOwnership();
    void SetButtonsInteractable(bool interactable);
    void OnAccelerate();
    void OnGet();
    void End();

    Ref<Zid3UWindow> parentWindow;
    SkinConfig _skinConfig;
    bool _adWatched = false;
    bool ended_ = false;
};

}  // namespace Brova
