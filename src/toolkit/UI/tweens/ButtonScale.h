#pragma once

#include "engine/ui/Pointer.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Grows its node while it is pressed.
class ButtonScale : public PointerTrigger {
public:
    float scale = 1.2f;
    float targetScale = 1;
    float currScale = 1;
    float speed = 5;  ///< Of scale, a second.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnFrame() override;
    /// A button that is hidden under the finger never hears of the release.
    void OnDisable() override { targetScale = 1; }
};

}  // namespace VelmarTools::UI
