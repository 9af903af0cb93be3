#pragma once

#include "game/windows/Zid3UWindow.h"
#include "rewards/gifts/GiftGauge.h"

namespace Brova {

/// The gift as a window of its own. Unlike the panel it adds the latest roll without rolling anew,
/// and leaves completing the progression to whoever showed it. `_unlockedParent` has an `Animator`.
class SkinProgressWindow : public Zid3UWindow, public GiftGauge {
public:
    Ref<Button> _claimBtn;
    Ref<Button> _noThanksBtn;
    std::shared_ptr<Sprite> _skinIcon;

    /// Needs a gift to fill.
    void Show() override;

protected:
    void OnCreate() override;

private:
    Task<> PayLevel();
    Task<> FillOnce();
    Task<> Unlock();
    void OnAccelerate();
};

}  // namespace Brova
