#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/levels/LevelsConfig.h"
#include "game/windows/Zid3UWindow.h"

namespace Brova {

/// Offers the next bonus level for a video.
class BrovaSpecialLevelWindow : public Zid3UWindow {
public:
    Ref<Button> playButton;
    Ref<Button> playFreeButton;  ///< Hidden by every showing; a scene may bring it back.
    Ref<Button> noThanksButton;
    Ref<Label> _levelName;
    Ref<Label> _description;  ///< The scene's to fill.

    bool PlayPressed = false;
    /// Of the level on offer; set before the window is enabled.
    LevelConfig _bonusLevelConfig;

    void Show() override;
    const std::string& SpecialLevelName() const { return _bonusLevelConfig.name; }
    static int SpecialLevelIndex();

protected:
    void OnCreate() override;

private:
    void PlayForFree();
};

}  // namespace Brova
