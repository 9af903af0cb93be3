/*
 * Switching a graphic on or off makes its layout be recomputed.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Layout.h"

namespace Engine {

void Graphic::OnEnable() {
    MarkLayoutDirty(node());
}

void Graphic::OnDisable() {
    MarkLayoutDirty(node());
}

}  // namespace Engine
