#pragma once

#include "toolkit/ECSGame/time/DurableProcessUtils.h"
#include "toolkit/ECSGame/time/GameTimeController.h"

namespace VelmarTools::ECSGame {

/// Advances every `T` of the world. A finished process stays on its entity.
template <IDurableProcess T>
class AbstractDurableProcessSystem : public Controller, public IOfflineTimeReceiver {
public:
    using Controller::Update;

    void Update(float seconds, bool offline) {
        ECSUtils::ForEachEntityWith<T>([&](Entity entity) {
            T process;
            // An earlier `OnFinished` may have taken it away.
            if (!ECSUtils::Exists(entity) || !ECSUtils::TryGet(entity, process)) return;
            if ((offline && !process.ticksOffline) || process.paused || process.finished()) return;
            DurableProcessUtils::Tick(process, seconds);
            ECSUtils::SetComponentData(entity, process);
            if (process.finished()) OnFinished(entity, process);
        });
    }

    void ApplyOfflineTime(float seconds, OfflineType type) override {
        if (type != OfflineType::FirstLaunch) Update(seconds, true);
    }

protected:
    AbstractDurableProcessSystem() = default;

    virtual void OnFinished(Entity /*entity*/, T /*process*/) {}

    void OnUpdate() override { Update(deltaTime, false); }
};

class DurableProcessSystem : public AbstractDurableProcessSystem<DurableProcess> {};

}  // namespace VelmarTools::ECSGame
