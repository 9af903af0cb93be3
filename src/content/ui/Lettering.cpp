/*
 * Makes labels in layers: Caption sets size, fit and colour, Title gives that label a white face
 * and an outline, and Paragraph turns it into a wrapping one. Other builders set such a label on a
 * drawn piece and hand back the label, so the piece is reached through its parent.
 */
#include "content/ui/Lettering.h"

#include <fmt/format.h>

#include "content/ui/Pictures.h"
#include "engine/ui/Layout.h"
#include "platform/text/LocalizedLabel.h"

namespace Brova::Content {

Label& Caption(Parent parent, std::string text, Spot spot, float size, float width) {
    auto& label = Box(parent, "Label", spot, {width, size * 1.4f}).Add<Label>();
    label.setText(std::move(text));
    label.style.size = size;
    label.style.wrap = false;
    label.color = palette::cocoa;
    label.paint.weight = 0.012f;
    // With a width, the text may shrink to half its size, from 64 to 32 for example. Without one,
    // the fitter takes the box's width from the text.
    if (width > 0) {
        label.style.minSize = size / 2;
    } else {
        label.node().Add<SizeFitter>().fitWidth = true;
    }
    return label;
}

Label& Title(Parent parent, std::string text, Spot spot, float size, Color outline, float width) {
    Label& label = Caption(parent, std::move(text), spot, size, width);
    label.SetOutlined(Color::white, outline);
    return label;
}

Label& Paragraph(Parent parent, std::string text, Spot spot, Vec2 box, float size) {
    Label& label = Caption(parent, std::move(text), spot, size, box.x);
    // Caption made the box only 1.4 times the text size high, so the full height is set here. The
    // width must be above 0, or Caption would have added a fitter that changes it.
    label.rectTransform().setSize(box);
    label.style.wrap = true;
    label.paint.weight = 0;
    return label;
}

Label& Localized(Label& label, std::string key) {
    label.node().Add<Platform::LocalizedLabel>(std::move(key));
    return label;
}

Label& Ribbon(Parent parent, Spot spot, std::string text, Tone tone) {
    // The tone picks the picture as well as the outline, so there must be a ribbon drawn in that
    // tone.
    Image& ribbon = Picture(parent, fmt::format("controls/ribbon-{}", tone.name), spot);
    Label& title = Title(ribbon, std::move(text), Center(0, 60), 76, tone.lip, 720);
    title.paint.arch = 34;  // The ribbon's own curve.
    return title;
}

Label& Plate(Parent parent, Spot spot, std::string text, Tone tone) {
    Image& plate = Picture(parent, fmt::format("controls/plate-{}", tone.name), spot);
    return Title(plate, std::move(text), Center(0, 12), 64, tone.lip, 310);
}

Label& Chip(Parent parent, Spot spot, std::string text, Tone tone, float width) {
    // The inner pill is 8 narrower and 12 lower than the rim and sits 2 higher, so the dark rim
    // shows 4 units at the sides and top and 8 at the bottom. The title comes last, to lie over
    // both.
    Image& rim = Pill(parent, spot, {width, 64}, tone.lip);
    Pill(rim, Center(0, 2), {width - 8, 52}, tone.face);
    return Title(rim, std::move(text), Center(0, 4), 36, tone.lip, width - 40);
}

Label& Badge(Parent parent, Spot spot, std::string text) {
    Image& badge = Picture(parent, "controls/badge", spot);
    Label& count = Caption(badge, std::move(text), Center(0, 3), 40, 46);
    count.color = Color::white;
    count.paint.weight = 0.03f;
    return count;
}

Label& CoinAmount(Parent parent, Spot spot, std::string text, float size) {
    Node& row = Row(parent, spot, size * 0.18f);
    Icon(row, "coin", {}, size * 1.12f);
    Label& amount = Title(row, std::move(text), {}, size, palette::amber);
    amount.color = palette::sun;
    return amount;
}

FadeText& FloatingText(Parent parent, Spot spot, float size, Tone tone) {
    Label& label = Title(parent, "", spot, size, tone.lip, size * 5);
    label.node().name = "FloatingText";
    // Switched off before FadeText is added, so that the template does not start playing itself.
    label.node().SetActive(false);
    auto& text = label.node().Add<FadeText>();
    text.label = label;
    text.move = {0, 70, 0};
    return text;
}

}  // namespace Brova::Content
