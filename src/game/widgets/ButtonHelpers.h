#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/Prelude.h"

namespace Brova {

/// Lets a larger area press the play button, in place of the button's own face.
class PointerDownTransfer : public Component, public PressHandler {
public:
    Ref<Button> playButton;

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnCreate() override;
};

class ButtonGraphics : public Component {
public:
    Color _activeColor{1, 1, 1, 1};
    Color _inactiveColor{1, 1, 1, 0.7f};
    std::vector<Ref<Graphic>> _graphics;

    void SetInteractable(bool interactable);
};

/// Holds a button back for a while, each time that this is enabled. It lies above the button.
class NoThanksButton : public Component {
public:
    float _delay = -1;  ///< Real seconds; negative for `GameConfig::noThanksDelay`.
    Ref<Button> _noThanksButton;

protected:
    void OnEnable() override;
};

/// Hides the button and shows it after real seconds, so that the other choice is seen first. A
/// later call replaces the wait.
void RevealLater(Button& button, float seconds);
/// After `GameConfig::noThanksDelay`.
void RevealLater(Button& button);

}  // namespace Brova
