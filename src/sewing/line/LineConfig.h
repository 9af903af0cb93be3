#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Line {

/// The tuning values that all lines share.
class LineConfig : public Component {
public:
    static inline Ref<LineConfig> instance;

    bool isDirectlyDraw = false;  ///< Lines follow the pointer by themselves.
    bool sewingThreadFix = true;
    bool fixLastPoint = false;
    bool needleSmoothRotate = false;
    bool tightThread = false;       ///< Thread that is fed out tightens the stitches behind it.
    float decMult = 1;              ///< The share of fed thread taken from the stitch before.
    float tightMult = 1;            ///< Tightening per unit of fed thread.
    float tightMinDist = 0;         ///< Holes this close are pulled no closer.
    float tightManualValue = 0.3f;  ///< The tightening step of one full pull.
    float pullingMaxForce = 2;
    float maxLength = 20;

    // Smoothing goes from the `min` values to the `max` ones as the tip gets faster.
    float minSegmentLength = 1;
    float maxSegmentLength = 10;
    float minSmooth = 5;
    float maxSmooth = 10;
    float minSpeedForSmooth = 15;
    float maxSpeedForSmooth = 100;
    float speedStepForSmooth = 10;

    float knobRadius = 0.5f;
    bool knobEnabled = true;
    int activeLineColor = 0;
    int smoothType = 1;  ///< 0 none, 2 keyed curves, any other Catmull-Rom.

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace Line
