#pragma once

#include "toolkit/ECSGame/root/GameRoot.h"

namespace VelmarTools::ECSGame {

/// A controller's counterpart on the display side. The root steps these after the controllers.
class ViewControllerBase : public Component {
public:
    static Ref<GameRoot> root() { return GameRoot::instance; }
    template <class T>
    static Ref<T> Get() {
        return GameRoot::Get<T>();
    }
    template <class T>
    static Ref<T> GetViewController() {
        return GameRoot::GetViewController<T>();
    }

    virtual void InitDefault() {}
    virtual void OnInited() {}
    virtual void OnUpdate() {}

protected:
    /// A new node under the root's "ViewControllers".
    static Node& CreateHolder(std::string name);
};

template <class TSelf>
class ViewController : public ViewControllerBase {
public:
    static inline Ref<TSelf> instance;

    /// The one that exists, else the one under the root, else a new one.
    static TSelf& EnsureInstance() {
        if (!instance) instance = root()->node().template FindInChildren<TSelf>();
        if (!instance) instance = CreateHolder(ShortTypeName<TSelf>()).template Add<TSelf>();
        return *instance;
    }

protected:
    void OnCreate() override { instance = static_cast<TSelf*>(this); }
};

}  // namespace VelmarTools::ECSGame
