#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Engine {

/// The base of controls. Its pressed and disabled looks apply to everything below its node, and
/// leave those nodes' own colours and scales alone.
class Selectable : public UiComponent, public PressHandler, public HoverHandler {
public:
    bool interactable = true;
    /// The control's face; the graphic on its own node when left empty.
    Ref<Graphic> targetGraphic;

    Color pressedTint{0.88f, 0.86f, 0.88f, 1};
    Color disabledTint{0.66f, 0.64f, 0.68f, 1};
    float pressedScale = 1;

    /// Its own flag and that of every `InputGroup` above it.
    bool IsInteractable() const;
    /// The pointer went down on it, and is still down and over it.
    bool isPressed() const;

    void ChangeLook(UiLook& look) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void SetPressed(bool down, bool inside);
    float pressDepth() const;

    bool down_ = false;
    bool inside_ = false;
    float depthAtChange_ = 0;
    float changeTime_ = 0;
};

}  // namespace Engine
