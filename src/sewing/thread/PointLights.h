#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class PointLight;
}

namespace Sewing {

/// The lights that make the gold thread shine. Their nodes start switched off.
class PointLights : public Component {
public:
    static inline Ref<PointLights> instance;

    std::vector<Ref<PointLight>> pointLights;
    bool lightsEnabled = false;

    void EnableLights() { Switch(true); }
    void DisableLights() { Switch(false); }

protected:
    void OnCreate() override { instance = this; }

private:
    void Switch(bool on);
};

}  // namespace Sewing
