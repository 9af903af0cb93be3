/*
 * Lists an outline effect in the current scene while it is enabled, and erases it when disabled.
 */
#include "engine/render/Outline.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void OutlineEffect::OnEnable() {
    RenderScene::current().outlines.emplace_back(this);
}

void OutlineEffect::OnDisable() {
    std::erase(RenderScene::current().outlines, this);
}

}  // namespace Engine
