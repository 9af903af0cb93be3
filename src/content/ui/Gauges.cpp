/*
 * Puts together bars, counters, switches and setting rows from pictures, captions and the button
 * maker. The bar and the counter return the inner part that changes with the value, while its
 * surroundings are its parents in the node tree. A switch consists of two complete looks, on and
 * off, which are handed to the toggle view.
 */
#include "content/ui/Gauges.h"

#include "content/ui/Buttons.h"
#include "content/ui/Lettering.h"
#include "content/ui/Motion.h"
#include "content/ui/Pictures.h"

namespace Brova::Content {
namespace {

Node& SwitchLook(Parent parent, std::string_view track, float knobX) {
    Image& look = Picture(parent, track);
    // The negative delay starts the pop 0.09 s in. Progress is then 0.09 / 0.34 = 0.26, and
    // PopIn's fade, at four times that, is already complete, so the knob is opaque from the start
    // and only its size moves.
    PopIn(Picture(look, "controls/toggle-knob", Center(knobX, 0)), -0.09f);
    return look.node();
}

}  // namespace

Image& ProgressBar(Parent parent, Spot spot, float width, Tone tone) {
    Image& track = Picture(parent, "controls/progress-track", spot, {width, 72});
    // Tones are told apart by name; one that is not gold gets the default fill.
    const bool gold = tone.name == palette::gold.name;
    Image& fill = Picture(track, gold ? "controls/progress-fill-gold" : "controls/progress-fill",
                          Center(0, 2), {width - 16, 52});
    fill.type = ImageType::Filled;
    fill.fillAmount = 0;
    return fill;
}

Label& Counter(Parent parent, Spot spot, std::string_view icon) {
    Image& field = Picture(parent, "controls/counter", spot);
    Icon(field, icon, Left(26, 8), 112).node().name = "Icon";
    return Caption(field, "0", Right(98, 10), 52, 146);
}

void Switch(ToggleView& view, Spot spot) {
    view.button = MakeButton(view);
    view.button->pressedScale = 0.98f;
    view.node().GetOrAdd<HitArea>();

    Node& holder = Box(view, "Switch", spot);
    view.onParent = SwitchLook(holder, "controls/toggle-on", 46);
    view.offParent = SwitchLook(holder, "controls/toggle-off", -46);
}

Node& SettingRow(Parent parent, std::string caption, std::string_view icon, Spot spot) {
    Node& row = Picture(parent, "controls/well", spot, {720, 144}).node();
    // Copied here, before the caption below moves the text away.
    row.name = caption;
    Medallion(row, icon, Left(82), 108);
    // Centred at 320 and 320 wide, the caption spans 160 to 480 of the row's 720 units, which
    // leaves the right end to the control.
    Caption(row, std::move(caption), Left(320), 54, 320).style.align = TextAlign::Left;
    return row;
}

}  // namespace Brova::Content
