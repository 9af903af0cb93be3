#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

/// Parts can wedge each other short of their seams. A rightly sewn toy has no early end, so its
/// level would last for ever: after a long pull, this lets the stitches alone count for the win.
class WedgeGuard : public Component {
public:
    float patience = 15;  ///< Scaled seconds of pulling; a toy that is free shuts in two or three.

protected:
    void OnFrame() override;

private:
    float pulled_ = 0;
};

}  // namespace Sewing
