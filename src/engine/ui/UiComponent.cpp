/*
 * Reaches a component's rectangle through its node, and stores no reference.
 */
#include "engine/ui/UiComponent.h"

namespace Engine {

RectTransform& UiComponent::rectTransform() const {
    return RectOf(node());
}

void UiComponent::OnCreate() {
    RectOf(node());
}

}  // namespace Engine
