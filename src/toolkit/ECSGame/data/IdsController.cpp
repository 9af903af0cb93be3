/*
 * Issues ids from a counter held in a single `Ids` entity, and finds entities by scanning those
 * that have an `Id`.
 */
#include "toolkit/ECSGame/data/IdsController.h"

namespace VelmarTools::ECSGame {

Entity IdsController::e() {
    return ECSUtils::GetSingleEntity<Ids>(true);
}

Id IdsController::CreateId() {
    if (!e()) ECSUtils::CreateEntity(Ids{});
    Id created;
    // Raised before it is read: a counter at 4 hands out 5 and keeps 5.
    ECSUtils::ModifyComponent<Ids>(e(), [&](Ids& ids) { created.id = ++ids.maxUsedId; });
    return created;
}

Entity IdsController::GetEntity(int64_t id) {
    Entity found;
    if (id == IdsUtils::noId) return found;
    ECSUtils::ForEachEntityWith<Id>([&](Entity entity) {
        // The scan goes on after a match, so among duplicates the last one visited wins.
        if (IdsUtils::GetId(entity) == id) found = entity;
    });
    return found;
}

void IdsController::RemoveEntity(int64_t id) {
    if (const Entity entity = GetEntity(id)) ECSUtils::RemoveEntity(entity);
}

int64_t IdsUtils::GetId(Entity entity) {
    Id id;
    return entity && ECSUtils::TryGet(entity, id) ? id.id : noId;
}

}  // namespace VelmarTools::ECSGame
