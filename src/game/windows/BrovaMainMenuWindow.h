#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/windows/Zid3UWindow.h"
#include "sewing/buttons/UISpark.h"

namespace Brova {

class DifficultyLabel;

/// Lies over the waiting level. A touch beside the interface starts the level, like its button.
class BrovaMainMenuWindow : public Zid3UWindow {
public:
    Ref<Label> levelText;
    Ref<Button> playButton;
    Ref<Button> _skinsButton;  ///< Optional.
    Ref<Node> _skinsAvailableParent;
    Ref<UISpark> _spark;
    Ref<Button> _rouletteButton;  ///< Optional.
    Ref<DifficultyLabel> _difficulityLabel;
    Ref<Label> _hintText;  ///< A bonus level's description.
    Ref<Image> _levelIcon;

    // The results.
    bool PlayButtonPressed = false;
    bool SkinsButtonPressed = false;
    bool HomeButtonPressed = false;
    bool RouletteButtonPressed = false;

    static bool ShowRoulette();
    /// "Level 3", or what a bonus level is called.
    static std::string LevelName();

    void Show() override;
    void ShowLevelText(bool show);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void DescribeLevel();
    void ShowEntries();
    void Play();
    void CloseWith(bool& result);

    /// A finger was down when the menu appeared, and has not been lifted since.
    bool _previousTouch = false;
};

}  // namespace Brova
