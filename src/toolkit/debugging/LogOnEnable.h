/*
 * Writes the node's name to the info log whenever the component is enabled or disabled.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

class LogOnEnable : public Component {
protected:
    void OnEnable() override { Log::Info("{} enabled", node().name); }
    void OnDisable() override { Log::Info("{} disabled", node().name); }
};

}  // namespace VelmarTools
