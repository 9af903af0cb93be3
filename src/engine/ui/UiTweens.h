#pragma once

#include "engine/tween/Tweens.h"

namespace Engine {

class Graphic;
class Image;
class InputGroup;
class RectTransform;

/// `Tweens::Fade` serves graphics too.
namespace Tweens {

/// The target of these two is the rectangle's node, as for every other move.
Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 sizeDelta, float seconds);

Tween Recolor(Graphic& graphic, Color color, float seconds);
Tween Fade(InputGroup& group, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);

}  // namespace Tweens
}  // namespace Engine
