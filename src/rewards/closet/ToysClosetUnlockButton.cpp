/*
 * Writes the star counts and lays the pair out again, and swells the earned count briefly, also on
 * a development key.
 */
#include "rewards/closet/ToysClosetUnlockButton.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace Brova::Closet {

void ToysClosetUnlockButton::SetStars(int amount, int needed) {
    amountStarsText->setText(fmt::format("{}", amount));
    neededStarsText->setText(fmt::format("/{}", needed));
    RebuildLayout(*stars);
}

void ToysClosetUnlockButton::Pulse() {
    Node& text = amountStarsText->node();
    // A pulse that cuts into another grows only the rest of the way: at scale 1.15 of 1.3 half is
    // left, which takes 0.075 of the 0.15 seconds.
    const float stillToGrow = 1 - InverseLerp(1, pulseScale, text.localScale().x);
    pulseTween.Kill();
    pulseTween = Sequence(*this)
                     .Append(Tweens::Scale(text, pulseScale, pulseDuration * stillToGrow))
                     .Append(Tweens::Scale(text, 1, pulseDuration));
}

void ToysClosetUnlockButton::OnFrame() {
    if (Input::DevKeyPressed(Key::P)) Pulse();
}

}  // namespace Brova::Closet
