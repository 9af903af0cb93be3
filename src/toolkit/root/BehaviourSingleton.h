#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// A service that creates itself at first use and survives scene loads. A second one destroys its
/// own node. An override of `OnCreate` or `OnDestroy` calls this class's.
template <class TSelf>
class BehaviourSingleton : public Component {
public:
    static TSelf& instance() { return EnsureExists(); }

    static TSelf& EnsureExists() {
        if (!instance_) instance_ = Node::Create(ShortTypeName<TSelf>()).template Add<TSelf>();
        return *instance_;
    }

    /// Null when there is none. For clean-up code, which must not create one.
    static TSelf* existing() { return instance_.get(); }

protected:
    void OnCreate() override {
        if (instance_) return Destroy(node());
        instance_ = static_cast<TSelf*>(this);
        node().KeepAcrossScenes();
    }

    void OnDestroy() override {
        if (instance_.get() == this) instance_ = nullptr;
    }

private:
    static inline Ref<TSelf> instance_;
};

}  // namespace VelmarTools
