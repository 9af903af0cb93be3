#pragma once

#include "sewing/chains/ChainCamera.h"

namespace Sewing {

class SewingNeedle1;

/// Zooms in on the next hole of a sew chain while the player drags, until the last is reached.
class SewChainCamera : public ChainCamera {
public:
    static inline Ref<SewChainCamera> instance;

    SewChainCamera();

    Ref<SewingNeedle1> _needle;
    int holeIndex = 1;  ///< In the hint's order.

    void MoveTo(Vec2 position) override;
    /// Past the last hole, the end of the thread.
    Vec2 GetNextPointPosition() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void AimAtNextHole();
    void ZoomOutForGood();
};

}  // namespace Sewing
