#pragma once

#include <list>
#include <utility>
#include <vector>

#include "engine/physics/ColliderLink.h"

namespace Engine {

/// Raises the colliders' trigger events. Box2D's sensors would miss two things that scripts move,
/// as neither is a dynamic body, and would be rebuilt whenever a line changes its shape.
class Triggers {
public:
    void Update(const std::list<ColliderLink>& colliders);

private:
    using Pair = std::pair<Ref<Collider>, Ref<Collider>>;

    std::vector<Pair> FindOverlaps(const std::list<ColliderLink>& colliders);

    std::vector<Pair> overlaps_;
    Contour first_, second_;  ///< Kept for their memory.
};

}  // namespace Engine
