/*
 * Drives the life of the game state. Creation and a reset both go through `InitWorld`: the world
 * is cleared and the lists of controllers and views are rebuilt, then the data is loaded or made
 * from defaults, then the listeners hear that it is ready. After that, in Auto mode, a frame steps
 * the due controllers, then the views, and counts down to the autosave. The controllers themselves
 * are made once and outlast a reset.
 */
#include "toolkit/ECSGame/root/GameRoot.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneLoader.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/locations/LocationsViewController.h"
#include "toolkit/ECSGame/root/Controller.h"
#include "toolkit/ECSGame/save/Serialization.h"
#include "toolkit/build/BuildMode.h"

namespace VelmarTools::ECSGame {

EntityStore& GameRoot::manager() {
    return ECSUtils::manager();
}

void GameRoot::OnCreate() {
    VMTGameRoot::OnCreate();
    // Set before the controllers are made, because `Get` and their `root()` go through it and give
    // nothing while it is empty.
    instance = this;
    GameTime::SetClock(this);
    SceneLoader::onSceneLoaded().Subscribe(*this,
                                           [this](const std::string&) { OnFirstSceneLoaded(); });
    DeclareControllers(declared_);
    try {
        InitWorld([this] { LoadOrInitDefault(); });
    } catch (const EntityError& error) {
        // Only a fault in the data may cost the player the save; one in the scene must not.
        if (firstLaunch_) throw;
        Serialization::RejectLoadedWorld(error.what());
        ResetWorld();
    }
}

void GameRoot::OnFirstSceneLoaded() {
    // Only the first load counts, so the subscription ends before the controllers are told.
    SceneLoader::onSceneLoaded().Unsubscribe(*this);
    NotifyControllers(&IOnSceneLoaded::OnSceneLoaded);
}

void GameRoot::InitWorld(const Action& setWorldData) {
    OnBeforeWorldInited();
    setWorldData();
    OnWorldInited();
}

void GameRoot::ResetWorld() {
    InitWorld([this] { InitDefault(); });
}

void GameRoot::OnBeforeWorldInited() {
    time_ = 0;
    deltaTime_ = 0;
    Serialization::ClearWorld();
    CreateControllers();
    CreateViews();
}

void GameRoot::CreateControllers() {
    const std::vector<Controller*> order = declared_.InUpdateOrder();
    controllers_.assign(order.begin(), order.end());
    // A count of 1 makes each controller due in the first step, whatever its `updateEvery()`.
    framesToUpdate_.assign(order.size(), 1);
}

void GameRoot::CreateViews() {
    views_.clear();
    if (ViewEnabled()) views_ = DeclareViews();
}

std::vector<Ref<ViewControllerBase>> GameRoot::DeclareViews() {
    return {LocationsViewController::EnsureInstance()};
}

void GameRoot::LoadOrInitDefault() {
    if (!loadOnAwake() || !Load()) return InitDefault();
    // Cleared before the check: `OnCreate` rejects the save on an `EntityError` only while this is
    // false.
    firstLaunch_ = false;
    NotifyControllers(&Controller::CheckLoadedWorld);
}

void GameRoot::InitDefault() {
    firstLaunch_ = true;
    // `TryLoadWorld` does not clear the world when it fails, so whatever it left there goes before
    // the defaults are made.
    Serialization::ClearWorld();
    NotifyControllers(&Controller::InitDefault);
    if (ViewEnabled()) NotifyViews(&ViewControllerBase::InitDefault);
}

void GameRoot::OnWorldInited() {
    NotifyControllers(&Controller::OnInited);
    if (ViewEnabled()) NotifyViews(&ViewControllerBase::OnInited);
    onWorldInited.Raise();
}

void GameRoot::OnFrame() {
    if (runningType == GameRunningType::Auto) UpdatePlayerLoop(Time::deltaTime());
    UpdateAutosave();
}

void GameRoot::UpdatePlayerLoop(float delta) {
    if (paused) return;
    time_ += delta;
    deltaTime_ = delta;

    // Each is guarded, so that one that fails stops neither the others nor the autosave.
    for (size_t i = 0; i < controllers_.size(); ++i) {
        // With `updateEvery()` at 3, the count drops from 1 to 0 in step 1 and the controller
        // runs; it is then set to 3 and reaches 0 again in step 4.
        if (--framesToUpdate_[i] > 0) continue;
        Controller& controller = *controllers_[i];
        framesToUpdate_[i] = controller.updateEvery();
        Guarded([&] { controller.Update(); });
    }
    for (size_t i = 0; ViewEnabled() && i < views_.size(); ++i) {
        Guarded([&] { views_[i]->OnUpdate(); });
    }
}

void GameRoot::OnPhysicsStep() {
    for (size_t i = 0; i < controllers_.size(); ++i) {
        Guarded([&] { controllers_[i]->OnFixedUpdate(Time::physicsDeltaTime); });
    }
}

void GameRoot::RunGame(float duration, float dt) {
    // Negated so that NaN is refused too; with a step of 0 the loop below would not end.
    if (!(dt > 0)) throw std::invalid_argument("The step must be longer than 0");
    const GameRunningType before = std::exchange(runningType, GameRunningType::Manual);
    // Counted in whole steps rather than by subtracting, so that rounding errors do not add up.
    for (int step = 0; double(dt) * step < duration; ++step) {
        // The last step is cut to what is left: 0.1 s in steps of 0.03 gives three full steps and
        // one of about 0.01.
        UpdatePlayerLoop(std::min(float(duration - double(dt) * step), dt));
    }
    runningType = before;
}

void GameRoot::setTimeSpeed(float speed) {
    timeSpeed_ = speed;
    GameTime::UpdateEngineTimeSpeed();
}

bool GameRoot::loadOnAwake() const {
    return loadOnAwakeInDebug || !BuildMode::develop();
}

bool GameRoot::saveOnPauseOrExit() const {
    return saveOnPauseOrExitInDebug || !BuildMode::develop();
}

bool GameRoot::SaveExists() {
    return Serialization::saveExists();
}

bool GameRoot::Load() {
    return Serialization::TryLoadWorld([this](int from, int to) { OnNewVersion(from, to); });
}

void GameRoot::Save() {
    Serialization::SaveWorld();
}

void GameRoot::UpdateAutosave() {
    if (!autosaveEnabled() || autosaveInterval() < 0) return;
    // While paused, `deltaTime_` keeps the latest step's value, so the countdown goes on. It
    // begins at 0, so the first frame with autosave on already saves.
    remainingToAutoSave_ -= deltaTime_;
    if (remainingToAutoSave_ > 0) return;
    remainingToAutoSave_ = autosaveInterval();
    Save();
}

void GameRoot::OnBackground(bool inBackground) {
    if (inBackground && saveOnPauseOrExit()) Save();
}

void GameRoot::OnQuit() {
    if (saveOnPauseOrExit()) Save();
}

}  // namespace VelmarTools::ECSGame
