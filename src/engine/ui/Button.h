#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

/// Is pressed through any graphic on its node or below it that stops the pointer.
class Button : public Selectable {
public:
    Button() { pressedScale = 0.94f; }

    Event<> onClick;

    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
