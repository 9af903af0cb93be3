/*
 * Plays a floating text on a copy of the template, which moves and fades by elapsed time and then
 * destroys itself.
 */
#include "toolkit/UI/tweens/FadeText.h"

#include "engine/core/Time.h"

namespace VelmarTools::UI {

Task<> FadeText::PlayInstance(std::string text, Vec3 position, Node* parent) {
    node().SetActive(false);
    FadeText& instance = Instantiate(*this, parent);
    instance.node().setPosition(position);
    instance.label->setText(std::move(text));
    // Activated only once position and text are set, so the copy never shows the template's own.
    instance.node().SetActive(true);

    const Task<> drift = instance.DriftFrom(position);
    while (drift.isRunning()) co_await EndOfFrame();
}

Task<> FadeText::DriftFrom(Vec3 start) {
    // A duration of 0 skips the loop, and with it the division, so the copy is destroyed at once.
    for (float elapsed = 0; elapsed < duration && label; elapsed += Time::deltaTime()) {
        const float progress = elapsed / duration;
        label->color.a = 1 - progress;
        node().setPosition(start + move * progress);
        co_await EndOfFrame();
    }
    Destroy(node());
}

}  // namespace VelmarTools::UI
