#pragma once

#include "engine/ui/Button.h"
#include "game/windows/Zid3UWindow.h"

namespace Brova {

/// Offers coins for a video.
class GetCoinsWindow : public Zid3UWindow {
public:
    static constexpr int reward = 500;

    Ref<Button> getButton;
    Ref<Button> noThanksButton;

    /// The latest showing paid the coins.
    bool GetPressed = false;

    void Show() override;

protected:
    void OnCreate() override;

private:
    void OnGetPressed();
};

}  // namespace Brova
