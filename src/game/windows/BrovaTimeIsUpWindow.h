#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/windows/Zid3UWindow.h"

namespace Brova {

/// A regular level's countdown has run out: get more time for a video, or decline.
class BrovaTimeIsUpWindow : public Zid3UWindow {
public:
    Ref<Button> _continueBtn;
    Ref<Button> _noThanksBtn;
    Ref<Label> _buttonText;
    int _secondsToAdd = 100'000'000;

    /// The result; 0 when the player declined.
    int AddedSeconds = 0;

    void Show() override;
    void SetSecondsToAdd(int seconds) { _secondsToAdd = seconds; }
    /// "+90 seconds", "+1 minute", "+2 minutes".
    void SetButtonText(int seconds);

protected:
    void OnCreate() override;

private:
    void Decline();
};

}  // namespace Brova
