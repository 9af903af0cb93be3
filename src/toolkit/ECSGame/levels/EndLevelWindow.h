#pragma once

#include <string>

#include "toolkit/UI/windows/Window.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace VelmarTools::ECSGame {

class WinnableLocationsController;

/// The base of the windows that follow a level.
class EndLevelWindow : public Window {
public:
    Ref<Node> buttonsParent;
    Ref<Label> shownTextLabel;  ///< Optional.

    /// The title: the level's name.
    virtual std::string shownText() const;

protected:
    EndLevelWindow() { closeOthers = true; }

    static bool proposeAds();
    static Ref<WinnableLocationsController> levelsController();

    virtual void OnRestartLevelPressed();

    void OnEnable() override;
};

/// Hides `window`, advances to the next level and shows the main menu.
void LeaveForNextLevel(Window& window);

}  // namespace VelmarTools::ECSGame
