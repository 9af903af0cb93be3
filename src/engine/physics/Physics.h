#pragma once

#include "engine/core/Math.h"

namespace Engine::Physics {

Vec2 gravity();  ///< (0, -9.81) until it is set.
void setGravity(Vec2 gravity);

/// Takes in what scripts changed, simulates, moves the nodes and raises the trigger events.
void Step(float seconds);

/// While one lives, moving bodies stand `fraction` of the way through their last step, so that
/// they are drawn smoothly at any frame rate.
class DrawnPoses {
public:
    explicit DrawnPoses(float fraction);
    ~DrawnPoses();
    DrawnPoses(const DrawnPoses&) = delete;
    DrawnPoses& operator=(const DrawnPoses&) = delete;
};

}  // namespace Engine::Physics
