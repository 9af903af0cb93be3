/*
 * Collects the textures before the first wait, then uploads them one by one. The list shares their
 * ownership, and the tree is not touched again, so it may be destroyed meanwhile.
 */
#include "engine/render/Preload.h"

#include "engine/render/FrameRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace Engine {

Task<> PreloadMeshTextures(Node& tree) {
    if (!FrameRenderer::current()) co_return;
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& renderer : tree.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (const auto& texture = renderer->material.mainTexture()) textures.push_back(texture);
    }
    for (const auto& texture : textures) {
        co_await NextFrame();
        texture->Preload();
    }
}

}  // namespace Engine
