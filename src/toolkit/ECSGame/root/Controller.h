#pragma once

#include "engine/core/Ref.h"
#include "toolkit/ECSGame/root/GameRoot.h"

namespace VelmarTools::ECSGame {

/// Creates, changes and answers questions about one part of the game state. The state itself lives
/// in the world; a controller's own fields are not saved, and outlast a reset of the world.
class Controller : public Object {
public:
    Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    static Ref<GameRoot> root() { return GameRoot::instance; }
    static EntityStore& manager() { return GameRoot::manager(); }
    template <class T>
    static Ref<T> Get() {
        return GameRoot::Get<T>();
    }
    /// The player's soft currency.
    static double money();

    /// Creates this controller's data for a new game.
    virtual void InitDefault() {}
    /// Between a load and `OnInited`. An `EntityError` from here or from `OnInited`, such as a
    /// single entity that is missing, makes the load a failed one.
    virtual void CheckLoadedWorld() {}
    /// After the world was loaded or filled with defaults; the place to complete an older save.
    virtual void OnInited() {}
    /// Frames from one `OnUpdate` to the next.
    virtual int updateEvery() const { return 1; }
    virtual void OnFixedUpdate(float /*fixedDeltaTime*/) {}

    /// Ordering declarations: `return other.Is<X>();`. They order every hook, not only updates.
    virtual bool UpdatesAfter(const Controller& /*other*/) const { return false; }
    virtual bool UpdatesBefore(const Controller& /*other*/) const { return false; }
    template <class T>
    bool Is() const {
        return dynamic_cast<const T*>(this) != nullptr;
    }

    /// One step; for the root.
    void Update();

    float deltaTime = 0;  ///< Game seconds since this controller's previous step.
    float time = -1;      ///< Game time of its latest step; -1 before the first.

protected:
    virtual void OnUpdate() {}
};

/// For controllers: told of the first scene load after the root's creation.
class IOnSceneLoaded {
public:
    virtual ~IOnSceneLoaded() = default;
    virtual void OnSceneLoaded() = 0;
};

}  // namespace VelmarTools::ECSGame
