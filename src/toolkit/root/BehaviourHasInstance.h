#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// A behaviour that a scene holds once. An override of `OnCreate` or `OnEnable` calls this class's.
template <class TSelf>
class BehaviourHasInstance : public Component {
public:
    /// The one that was created or enabled last. Only this class sets it.
    static inline Ref<TSelf> instance;

    static void Show(bool show) {
        if (instance) instance->node().SetActive(show);
    }

protected:
    void OnCreate() override { instance = static_cast<TSelf*>(this); }
    void OnEnable() override { instance = static_cast<TSelf*>(this); }
};

}  // namespace VelmarTools
