#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class MeshRenderer;
}

namespace Brova::Closet {

class ToysClosetToy;
struct ClosetLevel;

/// One shelf of the closet.
class ToysClosetFloor : public Component {
public:
    Ref<MeshRenderer> model;
    Ref<ToysClosetToy> toyPrefab;
    Ref<Node> toyContainer;
    std::vector<Ref<Node>> toysPositions;
    std::vector<Ref<ToysClosetToy>> toys;

    int ToysCount() const { return int(toysPositions.size()); }
    /// Takes the next free position; `toyIndex` counts through the whole closet.
    ToysClosetToy& AddToy(const ClosetLevel& level, int toyIndex, bool isLocked, int starsCount);
};

}  // namespace Brova::Closet
