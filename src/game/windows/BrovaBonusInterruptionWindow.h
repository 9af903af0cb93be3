#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/windows/Zid3UWindow.h"

namespace Brova {

struct LevelConfig;

/// A bonus level's countdown has run out: go on for a video, or give the level up.
class BrovaBonusInterruptionWindow : public Zid3UWindow {
public:
    Ref<Label> _name;
    Ref<Label> _type;
    Ref<Image> _levelIcon;
    Ref<Button> _continueButton;
    Ref<Button> _noThanksButton;

    bool ContinuePressed = false;

    void Show() override;
    void Close() override;
    static int SpecialLevelIndex();
    void SetLevel(const LevelConfig& config, int index);

protected:
    void OnCreate() override;
};

}  // namespace Brova
