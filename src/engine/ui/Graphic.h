#pragma once

#include "engine/ui/UiComponent.h"

namespace Engine {

/// Something that fills its rectangle and can stop the pointer there, however transparent it is.
class Graphic : public UiComponent {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Stops the pointer and draws nothing.
class HitArea : public Graphic {};

/// Cuts off what its children draw outside its rectangle, and keeps the pointer from them there.
class ClipMask : public UiComponent {
public:
    void ChangeLook(UiLook& look) const override { look.clipsChildren = true; }
};

/// Fades, disables or lets the pointer through its node and everything below it.
class InputGroup : public UiComponent {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    void ChangeLook(UiLook& look) const override { look.tint.a *= alpha; }
};

}  // namespace Engine
