/*
 * Lists lights while they are enabled; adding at the back keeps the oldest first.
 */
#include "engine/render/PointLight.h"

#include "engine/render/RenderScene.h"

namespace Engine {

void PointLight::OnEnable() {
    RenderScene::current().lights.emplace_back(this);
}

void PointLight::OnDisable() {
    std::erase(RenderScene::current().lights, this);
}

}  // namespace Engine
