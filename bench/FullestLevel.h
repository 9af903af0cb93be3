#pragma once

#include <string>

namespace Testing {
class LevelDriver;
}

namespace Brova {

/// Of the levels whose parts are pulled while they are sewn, the one with the most holes.
std::string FullestLevel();

/// The dearest moment of sewing, made to last: every stitch of the fullest level is made, and a
/// finger pulls on them.
class EndlessPull {
public:
    explicit EndlessPull(Testing::LevelDriver& game);

    /// Call before each frame.
    void MoveFinger();

private:
    float angle_ = 0;
};

}  // namespace Brova
