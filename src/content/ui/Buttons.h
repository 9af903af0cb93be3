#pragma once

#include "content/ui/Palette.h"
#include "content/ui/Placement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sewing/buttons/UISpark.h"

// Every button clicks, sinks while it is pressed, and turns grey while it is not interactable.

namespace Brova::Content {

enum class ButtonShape {
    Long,    // 680 x 168
    Wide,    // 520 x 168
    Short,   // 360 x 148
    Mini,    // 220 x 100
    Square,  // 180 x 196
    Small,   // 120 x 140
};

/// The picture of a button's face, as `Picture` takes it.
std::string FacePath(ButtonShape shape, Tone tone);
/// The middle of that face, which lies above the picture's.
Spot FaceCenter(ButtonShape shape);

/// Makes any node a button. It is pressed through its graphics that stop the pointer.
Button& MakeButton(Parent piece);

/// An empty face, for a button with contents of its own.
Button& BlankButton(Parent parent, std::string name, Tone tone, Spot spot, ButtonShape shape);
/// Named after its text, which may have one of the white icons before it.
Button& TextButton(Parent parent, std::string text, Tone tone, Spot spot = {},
                   std::string_view icon = "", ButtonShape shape = ButtonShape::Wide);
/// The green button that offers something for a video. It is covered while there is none.
Button& VideoButton(Parent parent, std::string text, Spot spot = {},
                    ButtonShape shape = ButtonShape::Long);
Button& IconButton(Parent parent, std::string name, std::string_view icon, Tone tone, Spot spot,
                   ButtonShape shape = ButtonShape::Small);
/// Words alone, for the choice that a window does not push.
Button& QuietButton(Parent parent, std::string text, Spot spot = {});
/// The round cross, named "Close".
Button& CloseButton(Parent parent, Spot spot);

/// Says that a button costs a video.
Node& VideoBadge(Parent button, Spot spot);

/// The first label of a button.
Label& LabelOf(const Button& button);

/// A highlight for the face of a button; hidden until it is played.
UISpark& Spark(Parent button, bool loop = false);

}  // namespace Brova::Content
