#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

namespace Sewing {

class SewingHole;
class StarChainHole;

/// A star chain's stars, and the picture that they trace. The manager must be created before it.
class StarChainImage : public Component {
public:
    Ref<StarChainHole> holePrefab;
    std::vector<Ref<Node>> dots;  ///< Where `GenerateHoles` puts the stars.
    Ref<Node> dotsContainer;      ///< The stars lie below it, in sewing order.
    Ref<Renderer> colorImage;
    std::shared_ptr<Texture> texture;
    float appearDelay = 0.5f;
    std::vector<Ref<SewingHole>> holes;

    void RegisterHoles();
    /// Fades the picture in.
    void Appear();
    /// For building a template: puts a star on each dot and chains them.
    void GenerateHoles();

protected:
    void OnCreate() override;
};

}  // namespace Sewing
