/*
 * Plays a flip-book as a coroutine: each engine frame turns the elapsed time into a sprite index,
 * shows it on the targets and waits for the frame's end. A caller can play a copy at a position
 * and wait for it.
 */
#include "toolkit/animation/AnimatedEffect.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace VelmarTools {

void AnimatedEffect::OnCreate() {
    if (autoplay) Play(Sprites::FPS);
}

// `ShowFrame` skips an unset target and an index outside its list, so `shadows` may be shorter
// than `sprites`.
void AnimatedEffect::ShowInd(int ind) {
    Sprites::ShowFrame(pic, sprites, ind);
    Sprites::ShowFrame(picSprite, sprites, ind);
    Sprites::ShowFrame(shadow, shadows, ind);
    Sprites::ShowFrame(shadowSprite, shadows, ind);
}

Task<> AnimatedEffect::PlayInstance(Vec3 worldPos, Node* parent) {
    // Polled, not awaited: a copy that is destroyed early must not take the caller with it.
    const Task<> playing = Instantiate(*this, parent).Play(worldPos, Sprites::FPS);
    while (playing.isRunning()) co_await EndOfFrame();
}

Task<> AnimatedEffect::Play(Vec3 worldPos, float FPS) {
    node().setPosition(worldPos);
    co_await Play(FPS);
}

Task<> AnimatedEffect::Play(float FPS) {
    const int count = int(sprites.size());
    const float duration = float(count) / FPS;
    float elapsed = 0;
    for (bool last = false; !last;) {
        // Decided before the sprite is shown, so the final one still gets a frame before the node
        // is destroyed.
        last = !looped && elapsed >= duration;
        // With 30 sprites at 30 a second, an elapsed time of 1.02 gives index 30, which the clamp
        // turns into 29.
        ShowInd(std::min(TruncateToInt(elapsed / duration * float(count)), count - 1));
        elapsed += Time::deltaTime();
        if (looped) elapsed = Repeat(elapsed, duration);
        co_await EndOfFrame();
    }
    Destroy(node());
}

}  // namespace VelmarTools
