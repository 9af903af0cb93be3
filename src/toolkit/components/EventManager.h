#pragma once

#include <map>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "toolkit/Prelude.h"

namespace DiZador {

enum class EventNameList { DropFluid, NewLayerActive, LevelFilled };

}  // namespace DiZador

/// A hub for named messages. Without one in the scene, messages go nowhere.
class EventManager : public Engine::Component {
public:
    /// Logs an error and is empty when the scene has none.
    static Engine::Ref<EventManager> instance();

    /// The listener stops by itself when its owner is destroyed.
    static Engine::Subscription StartListening(DiZador::EventNameList eventName,
                                               Engine::Object& owner, Engine::Action listener);
    static void StopListening(DiZador::EventNameList eventName, Engine::Subscription listener);
    static void TriggerEvent(DiZador::EventNameList eventName);

private:
    static inline Engine::Ref<EventManager> eventManager;

    std::map<DiZador::EventNameList, Engine::Event<>> eventDictionary;
};
