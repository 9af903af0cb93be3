#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/windows/Zid3UWindow.h"

namespace Brova {

class BrovaLoseLevelWindow : public Zid3UWindow {
public:
    Ref<Button> restartButton;
    Ref<Button> skipLevelButton;  ///< Optional.
    Ref<Node> _buttonsParent;
    Ref<Label> shownTextLabel;  ///< Optional.

    /// The result: a video has paid for the skip.
    bool SkipPressed = false;

    void Show() override;
    virtual std::string shownText() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task<> RevealButtons();
};

}  // namespace Brova
