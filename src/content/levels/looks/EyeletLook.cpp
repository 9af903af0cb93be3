/*
 * Fades a ring in and out with the hole's pulse and swaps in a steady eyelet once the hole is
 * taken, reading both states from the hole each late frame.
 */
#include "content/levels/looks/EyeletLook.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "sewing/toy/SewingHole.h"

namespace Brova::Content {

void EyeletLook::OnLateFrame() {
    constexpr float fadesPerSecond = 5;
    const float swell = node().localScale().x / hole->startScale;
    const bool isPulsing = swell > 1.001f && !hole->IsTaken;
    ring->color.a = MoveTowards(ring->color.a, isPulsing, fadesPerSecond * Time::deltaTime());
    ring->node().SetActive(ring->color.a > 0);

    threadedEyelet->node().SetActive(hole->IsTaken);
    // The eyelet is a child of the pulsing node: at a swell of 1.25 its own scale of 0.8 cancels
    // the pulse.
    if (hole->IsTaken) threadedEyelet->node().setLocalScale(1 / swell);
}

}  // namespace Brova::Content
