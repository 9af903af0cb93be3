#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Sewing {
class SewingLineConfig;
}

namespace Brova {

/// The level screen's toggle that pulls the thread in place of the finger. `GameConfig` puts it
/// into use and out of it.
class SewingAutotightButton : public Component {
public:
    static inline Ref<SewingAutotightButton> instance;

    Ref<Button> button;
    Ref<Image> unactiveImage;
    Ref<Image> activeImage;
    bool IsEnabled = false;      ///< It is in use,
    bool isActive = false;       ///< and switched on.
    float manualTightValue = 0;  ///< The level's own tightening step.

    void ButtonClick();
    void Enable();
    void Disable();
    /// Brings a new level in line with the toggle.
    void UpdateState();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Switch(bool on);

    Ref<SewingLineConfig> takenOver_;
};

}  // namespace Brova
