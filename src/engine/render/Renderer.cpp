#include "engine/render/Renderer.h"

#include "engine/render/RenderScene.h"
#include "engine/scene/Node.h"

namespace Engine {

Vec3 Renderer::sortingPoint() const {
    return node().position();
}

void Renderer::OnCreate() {
    creationIndex_ = ++RenderScene::current().renderersCreated;
}

void Renderer::OnEnable() {
    RenderScene::current().renderers.emplace_back(this);
}

void Renderer::OnDisable() {
    std::erase(RenderScene::current().renderers, this);
}

}  // namespace Engine
