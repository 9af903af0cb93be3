#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace Engine {
class AudioClip;
}

namespace VelmarTools::UI {

/// Gives the button on its node haptic feedback.
class VMTButton : public Component {
public:
    bool haptic = false;
    /// The toolkit has no audio module, so a press with a sound is an error.
    std::shared_ptr<AudioClip> sound;
    bool initedInEditMode = false;
    Ref<Button> button;

    /// For authoring tools; the game never calls it.
    virtual void InitInEditMode() {}
    virtual void OnPressed();

protected:
    void OnCreate() override;
};

}  // namespace VelmarTools::UI
