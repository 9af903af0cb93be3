#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace Engine {
struct Mesh;
}

namespace VelmarTools::Outline {

/// Switches prepared outline nodes on and off.
class Outlinable : public Component {
public:
    std::vector<Ref<Node>> outlinables;
    std::vector<Ref<Node>> cloneOverOutlinables;  ///< Drawn over the outlines.

    // For the authoring tools that build the outlines.
    Material outlineMat;
    float weldDist = 0.01f;

    bool outlined() const;
    void setOutlined(bool outlined);
};

/// The outline meshes that authoring tools have prepared; the game does not read it.
struct OutlinableSettings : SettingsScriptable<OutlinableSettings> {
    struct Outlinable {
        std::int64_t hash = 0;  ///< Of the source mesh.
        std::shared_ptr<Mesh> mesh;
        float weld = 0;
    };

    std::vector<Outlinable> outlinables;
    Material material;
    float weldDist = 0.01f;
    int layerAbovePostEffects = 0;

    std::optional<std::string> SubFolder() const override { return ""; }
};

}  // namespace VelmarTools::Outline
