#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Node.h"
#include "toolkit/ECSGame/root/ControllerList.h"
#include "toolkit/root/VMTGameRoot.h"
#include "toolkit/time/GameTime.h"

namespace Engine {
class EntityStore;
}

namespace VelmarTools::ECSGame {

class ViewControllerBase;

enum class GameRunningType {
    Auto,    ///< The engine's frames drive the loop.
    Manual,  ///< The loop is stepped by code, and view controllers are left out.
};

/// Owns the game state's life: loads or creates the world, steps the controllers, and saves.
/// Balance configs and skin lists must be created before it.
class GameRoot : public VMTGameRoot, public IGameClock {
public:
    static inline Ref<GameRoot> instance;

    // These two count in Develop builds only.
    bool loadOnAwakeInDebug = true;
    bool saveOnPauseOrExitInDebug = true;
    GameRunningType runningType = GameRunningType::Auto;

    /// Stops the loop, but neither the physics steps nor the autosave.
    bool paused = false;

    Event<> onWorldInited;

    /// The last controller in update order that is a `T`; empty without one, or without a root.
    template <class T>
    static Ref<T> Get() {
        return instance ? FindLast<T>(instance->controllers_) : nullptr;
    }
    /// Throws `std::out_of_range` when there is none.
    template <class T>
    static Ref<T> GetViewController() {
        const Ref<T> view = FindLast<T>(instance->views_);
        if (!view) throw std::out_of_range("No view controller " + ShortTypeName<T>());
        return view;
    }
    const std::vector<Ref<Controller>>& controllers() const { return controllers_; }
    const std::vector<Ref<ViewControllerBase>>& views() const { return views_; }

    /// Calls `notice` on every controller that implements its interface, in update order.
    template <class Receiver, class... Args>
    void NotifyControllers(void (Receiver::*notice)(Args...), Args... args) const {
        Notify(controllers_, notice, args...);
    }
    template <class Receiver, class... Args>
    void NotifyViews(void (Receiver::*notice)(Args...), Args... args) const {
        Notify(views_, notice, args...);
    }

    static EntityStore& manager();
    /// The world holds a new game, not a loaded one.
    bool firstLaunch() const { return firstLaunch_; }
    bool ViewEnabled() const { return runningType == GameRunningType::Auto; }

    /// Game seconds since the world was initialised.
    float time() const override { return float(time_); }
    void setTime(float seconds) { time_ = seconds; }
    /// Of the latest loop step.
    float deltaTime() const override { return deltaTime_; }
    void setDeltaTime(float seconds) { deltaTime_ = seconds; }
    float timeSpeed() const override { return timeSpeed_; }
    virtual void setTimeSpeed(float speed);

    bool loadOnAwake() const;
    bool saveOnPauseOrExit() const;
    bool autosaveEnabled() const { return saveOnPauseOrExit(); }
    /// Game seconds; a negative interval turns the autosave off.
    virtual float autosaveInterval() const { return 60; }
    static bool SaveExists();
    bool Load();
    virtual void Save();
    /// Starts a new game with the same controllers.
    virtual void ResetWorld();

    void UpdateManual(float delta) { UpdatePlayerLoop(delta); }
    /// Runs `duration` game seconds at once, without the view controllers.
    void RunGame(float duration, float dt = 0.03f);

protected:
    /// Called once: the game adds every controller that it runs.
    virtual void DeclareControllers(ControllerList& list) = 0;
    /// The `EnsureInstance()` of each view controller. The toolkit has one.
    virtual std::vector<Ref<ViewControllerBase>> DeclareViews();

    virtual void InitWorld(const Action& setWorldData);
    virtual void OnBeforeWorldInited();
    virtual void InitDefault();
    virtual void OnWorldInited();
    virtual void OnNewVersion(int /*versionFrom*/, int /*versionTo*/) {}

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnBackground(bool inBackground) override;
    void OnQuit() override;

private:
    template <class T, class Item>
    static Ref<T> FindLast(const std::vector<Ref<Item>>& items) {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (Ref<T> match = item->template As<T>()) return match;
        }
        return nullptr;
    }
    // By value: a receiver may reset the world, which rebuilds the lists.
    template <class Item, class Receiver, class... Args>
    static void Notify(std::vector<Ref<Item>> items, void (Receiver::*notice)(Args...),
                       Args... args) {
        for (const Ref<Item>& item : items) {
            if (Receiver* receiver = item.template As<Receiver>().get()) {
                (receiver->*notice)(args...);
            }
        }
    }

    void CreateControllers();
    void CreateViews();
    void LoadOrInitDefault();
    void OnFirstSceneLoaded();
    void UpdatePlayerLoop(float delta);
    void UpdateAutosave();

    ControllerList declared_;
    std::vector<Ref<Controller>> controllers_;
    std::vector<int> framesToUpdate_;  // Parallel to `controllers_`.
    std::vector<Ref<ViewControllerBase>> views_;
    bool firstLaunch_ = false;
    float remainingToAutoSave_ = 0;
    double time_ = 0;  // A float would drift after hours of small steps.
    float deltaTime_ = 0;
    float timeSpeed_ = 1;
};

/// The base of a game's root.
template <class TSelf>
class GameRootOf : public GameRoot {
public:
    static inline Ref<TSelf> instance;

protected:
    void OnCreate() override {
        instance = static_cast<TSelf*>(this);
        GameRoot::OnCreate();
    }
};

}  // namespace VelmarTools::ECSGame
