/*
 * Drives the lamps from the wheel's two events, each of which restarts all the lamps with a new
 * rhythm.
 */
#include "rewards/roulette/RouletteLights.h"

#include "engine/tween/Tweens.h"

namespace Brova {

void RouletteLamp::DoSpark(bool loop, float duration, float delay) {
    // The fade needs a dark start, and a fade still running from the last rhythm would fight the
    // new one.
    SwitchOff();
    _glow->node().SetActive(true);
    Tweens::Fade(*_glow, 1, duration)
        .SetDelay(delay)
        .SetLoops(loop ? loopForever : 2, LoopMode::Yoyo)
        .OnComplete(*this, [this] { node().SetActive(false); });
}

void RouletteLamp::SwitchOff() {
    Tweens::Kill(*_glow);
    _glow->node().SetActive(false);
    _glow->color.a = 0;
}

void RouletteLights::OnFirstFrame() {
    Blink(1, 1, 0);
    _roulette->SpinStarted.Subscribe(*this, [this] { Blink(0.3f, 3, 0.33f); });
    _roulette->SpinFinished.Subscribe(*this, [this](float) { Blink(1, 2, 0.5f); });
}

void RouletteLights::Blink(float fadeSeconds, size_t groups, float lag) {
    for (size_t i = 0; i < _lights.size(); ++i) {
        // With three groups and a lag of 0.33, the delays run 0, 0.33, 0.66 and then 0 again.
        _lights[i]->DoSpark(/*loop=*/true, fadeSeconds, float(i % groups) * lag);
    }
}

}  // namespace Brova
