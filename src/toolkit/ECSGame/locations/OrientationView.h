#pragma once

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame::Iso {

/// Right or left, top or bottom.
enum class Orientation { RT, LB, RB, LT };

/// Tells authors which way an object of an isometric scene faces.
class OrientationView : public Component {
public:
    Orientation orientation = Orientation::RT;
    float length = 1;
    float width = 10;
    Color color{1, 0, 1, 1};
};

}  // namespace VelmarTools::ECSGame::Iso
