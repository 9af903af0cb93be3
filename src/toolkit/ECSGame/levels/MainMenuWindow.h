#pragma once

#include "toolkit/UI/windows/Window.h"

namespace Engine {
class Button;
}

namespace VelmarTools::ECSGame {

class MainMenuWindow : public Window {
public:
    Ref<Button> _buttonPlay;
    bool playOnButtonDown = false;
    Ref<Button> _buttonCustomization;  ///< Optional.

    /// Also returns the level to the menu, and names it on the level label.
    static void Show();

protected:
    void OnCreate() override;

private:
    void OnPlayPressed();
};

}  // namespace VelmarTools::ECSGame
