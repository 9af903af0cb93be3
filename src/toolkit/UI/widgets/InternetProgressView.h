#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// A waiting indicator: a round fill that turns and fills, on real time.
class InternetProgressView : public Component {
public:
    Ref<Image> pic;
    float speed1 = 0.1f;  ///< Degrees a second that it turns.
    float speed2 = 0.2f;  ///< Degrees a second that it fills.

protected:
    void OnFrame() override {
        if (!pic) return;
        const float seconds = Time::realDeltaTime();
        pic->node().setLocalEuler(pic->node().localEuler() + Vec3(0, 0, speed1 * seconds));
        pic->fillAmount = Repeat(pic->fillAmount + seconds * speed2 / 360, 1);
    }
};

}  // namespace VelmarTools
