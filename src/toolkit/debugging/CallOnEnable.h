#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// Shows in the log when its node is switched on and off.
class CallOnEnable : public Component {
protected:
    void OnEnable() override { Log::Info("hi"); }
    void OnDisable() override { Log::Info("bye"); }
};

}  // namespace VelmarTools
