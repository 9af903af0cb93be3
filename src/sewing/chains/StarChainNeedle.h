#pragma once

#include "sewing/thread/SewingLinePainter.h"
#include "sewing/tips/SewingNeedle1.h"

namespace Sewing {

/// A thread head that passes through stars without jumping onto them.
class StarChainNeedle : public SewingNeedle1 {
public:
    void Apply(SewingHole&) override {}

    void TryPullTight() override {
        if (SewingLinePainter* stitch = openStitch()) stitch->ForcedTryPullTight(false);
        FollowRope();
    }
};

}  // namespace Sewing
