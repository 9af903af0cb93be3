#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Sewing {

/// Shows whether the thread counts as tightening and how long an early end still has to wait, while
/// `GameConfig::showDebugDirtyWin` is on. Each indicator is shown and hidden through its parent.
class DebugStianunie : public Component {
public:
    static inline Ref<DebugStianunie> instance;

    Ref<Image> stianunieIndicator;
    Ref<Label> onesStarTimerText;
    Ref<Image> onesStarTimerIndicator;
    Color activeColor = Color::green;
    Color unactiveColor = Color::gray;
    bool visible = false;

    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SetVisible(bool value);
};

}  // namespace Sewing
