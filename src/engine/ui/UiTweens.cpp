/*
 * Builds tweens for interface properties. The two moves go through getters and setters on the
 * node, while the rest animate a public field directly through a member pointer.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/Image.h"

namespace Engine::Tweens {

Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds) {
    Node& node = rect.node();
    // The lambdas hold the node and look its rectangle up at each step. The node is also the
    // tween's target, so whatever addresses tweens by node reaches this one.
    return To(
        node, [&node] { return RectOf(node).anchoredPosition(); },
        [&node](Vec2 value) { RectOf(node).setAnchoredPosition(value); }, position, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    Node& node = rect.node();
    return To(
        node, [&node] { return RectOf(node).sizeDelta(); },
        [&node](Vec2 value) { RectOf(node).setSizeDelta(value); }, sizeDelta, seconds);
}

Tween Recolor(Graphic& graphic, Color color, float seconds) {
    return Field(graphic, &Graphic::color, color, seconds);
}

Tween Fade(InputGroup& group, float alpha, float seconds) {
    return Field(group, &InputGroup::alpha, alpha, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Field(image, &Image::fillAmount, amount, seconds);
}

}  // namespace Engine::Tweens
