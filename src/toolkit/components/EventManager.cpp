/*
 * Routes each named message to its listeners through one component, found in the current scene and
 * cached in a static reference. Subscribing and raising look it up when needed, and an event's
 * entry appears on first use.
 */
#include "toolkit/components/EventManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

using namespace DiZador;

Ref<EventManager> EventManager::instance() {
    if (!eventManager) eventManager = Scene::current().Find<EventManager>();
    if (!eventManager) Log::Error("The scene needs one active EventManager");
    return eventManager;
}

Subscription EventManager::StartListening(EventNameList eventName, Object& owner, Action listener) {
    if (!instance()) return Subscription::None;
    return eventManager->eventDictionary[eventName].Subscribe(owner, std::move(listener));
}

// Uses the cached reference alone, without searching the scene.
void EventManager::StopListening(EventNameList eventName, Subscription listener) {
    if (eventManager) eventManager->eventDictionary[eventName].Unsubscribe(listener);
}

void EventManager::TriggerEvent(EventNameList eventName) {
    if (instance()) eventManager->eventDictionary[eventName].Raise();
}
