#pragma once

#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace VelmarTools::ECSGame {

/// Hands out ids that survive saving and loading, so that saved data can refer to an entity.
class IdsController : public Controller {
public:
    static inline Ref<IdsController> instance;

    IdsController() { instance = this; }

    /// The counter's entity; null until the first id is made.
    static Entity e();
    /// Never used before. The caller adds it to its entity.
    static Id CreateId();
    /// Null when no entity has the id.
    static Entity GetEntity(int64_t id);
    static void RemoveEntity(int64_t id);

    void CheckLoadedWorld() override { e(); }
};

namespace IdsUtils {

inline constexpr int64_t noId = -1;

/// `noId` for the null entity and for one without an `Id`.
int64_t GetId(Entity entity);

}  // namespace IdsUtils
}  // namespace VelmarTools::ECSGame
