#pragma once

#include "content/ui/Placement.h"

// Small motions that make a screen feel alive. They run on real time and start over each time their
// node is enabled.

namespace Brova::Content {

// These three change only how a node is drawn: it takes presses where it will come to rest, and its
// own scale stays free for scripts.
void PopIn(Parent piece, float delay = 0);
void FadeIn(Parent piece, float delay = 0);
/// Grows by `amount` of its size, and back.
void Breathe(Parent piece, float amount = 0.04f, float period = 1.4f);

// These move the node itself, so a node takes only one of them.
void Spin(Parent piece, float degreesPerSecond);
void Sway(Parent piece, float degrees, float period);
void Bob(Parent piece, float height, float period);
/// `pose` gets the share of the period that has passed, and captures no node.
void Loop(Parent piece, float period, std::function<void(Node&, float share)> pose);

}  // namespace Brova::Content
