#pragma once

#include "content/ui/Palette.h"
#include "content/ui/Placement.h"
#include "engine/ui/Label.h"
#include "toolkit/UI/tweens/FadeText.h"

namespace Brova::Content {

/// White display lettering with an outline, on one line that shrinks to fit `width`. With a width
/// of 0 the label is as wide as its text, which suits a `Row`.
Label& Title(Parent parent, std::string text, Spot spot, float size, Color outline,
             float width = 0);
/// Plain lettering for ivory, on one line; `width` as above.
Label& Caption(Parent parent, std::string text, Spot spot, float size, float width = 0);
/// Plain lettering that wraps, and shrinks to fit its box.
Label& Paragraph(Parent parent, std::string text, Spot spot, Vec2 box, float size = 44);

/// Has the label show the text of a localisation key.
Label& Localized(Label& label, std::string key);

/// A title on a ribbon as wide as the screen.
Label& Ribbon(Parent parent, Spot spot, std::string text = "", Tone tone = palette::pink);
/// A title on a stitched plate; there is no green one.
Label& Plate(Parent parent, Spot spot, std::string text = "", Tone tone = palette::pink);
/// A few words on a small pill. The label's parent is the pill.
Label& Chip(Parent parent, Spot spot, std::string text, Tone tone, float width = 220);
/// A count on a round badge. The label's parent is the badge.
Label& Badge(Parent parent, Spot spot, std::string text = "");
/// A coin and a large golden amount beside it. The label's parent holds both.
Label& CoinAmount(Parent parent, Spot spot, std::string text = "", float size = 96);

/// The template of a text that floats up from the spot.
FadeText& FloatingText(Parent parent, Spot spot, float size, Tone tone);

}  // namespace Brova::Content
