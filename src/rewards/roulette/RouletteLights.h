#pragma once

#include "engine/ui/Image.h"
#include "rewards/roulette/Roulette.h"

namespace Brova {

class RouletteLamp : public Component {
public:
    Ref<Image> _glow;

    /// Fades the glow in and out, each in `duration` seconds. A single spark ends by hiding the
    /// lamp.
    void DoSpark(bool loop, float duration, float delay = 0);
    void SwitchOff();
};

/// The lamps around the wheel: they glow together, chase each other during a spin, and take turns
/// after it.
class RouletteLights : public Component {
public:
    std::vector<Ref<RouletteLamp>> _lights;
    Ref<Roulette> _roulette;

protected:
    void OnFirstFrame() override;

private:
    /// Each lamp follows the one before it by `lag` seconds, and every `groups`-th starts over.
    void Blink(float fadeSeconds, size_t groups, float lag);
};

}  // namespace Brova
