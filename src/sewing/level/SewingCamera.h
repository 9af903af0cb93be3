#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class OutlineLayer;
class PostProcessLayer;
class PostProcessVolume;
}  // namespace Engine

namespace Sewing {

/// The switches of a level's camera. The post-processing layer and volume start disabled.
class SewingCamera : public Component {
public:
    static inline Ref<SewingCamera> instance;

    Ref<OutlineLayer> outliner;
    Ref<PostProcessLayer> postProcessLayer;
    Ref<PostProcessVolume> postProcessVolume;
    bool postProcessingEnabled = false;

    void EnablePostprocessing(bool value);

protected:
    void OnCreate() override;
};

}  // namespace Sewing
