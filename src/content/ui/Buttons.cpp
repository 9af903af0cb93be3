/*
 * Builds buttons as small node trees, in layers. A picture that stops the pointer becomes a
 * button, BlankButton adds the grey look for the disabled state, the text and icon builders put
 * contents on the face, and VideoButton covers a finished text button with a blocker. Sizes that
 * depend on the shape come from one table, and the path of a face is put together in one place, so
 * that the builders and the grey swap agree on it.
 */
#include "content/ui/Buttons.h"

#include <fmt/format.h>

#include "content/ui/Lettering.h"
#include "content/ui/Motion.h"
#include "content/ui/Pictures.h"
#include "engine/render/Sprite.h"
#include "game/audio/BrovaSoundManager.h"
#include "services/ads/AdHandlers.h"

namespace Brova::Content {
namespace {

struct ShapeFacts {
    std::string_view name;
    float faceLift;
    float textSize;
    float iconSize;
};

// The shape is the index into the table, so the rows must stand in the order of the enumerators,
// and a new shape needs its row at the same place. Square, for example, has the value 4 and gets
// the fifth row.
const ShapeFacts& FactsOf(ButtonShape shape) {
    static constexpr ShapeFacts facts[] = {
        {"long", 12, 64, 92}, {"wide", 12, 64, 88},    {"short", 12, 54, 72},
        {"mini", 10, 40, 56}, {"square", 12, 48, 125}, {"small", 10, 40, 92},
    };
    return facts[static_cast<int>(shape)];
}

/// Swaps the face and the outline of the lettering while the button is not interactable.
class GreyWhenDisabled : public Component {
public:
    GreyWhenDisabled(ButtonShape shape, Tone tone) : shape_(shape), tone_(tone) {}

protected:
    void OnLateFrame() override {
        const bool grey = !node().Get<Button>().IsInteractable();
        // The exchange stores the new state and returns the old one, so sprite and labels are
        // touched only in a frame where the state flips. The flag starts false, which matches the
        // coloured face that BlankButton has just drawn.
        if (std::exchange(grey_, grey) == grey) return;

        const Tone& from = grey ? tone_ : palette::grey;
        const Tone& to = grey ? palette::grey : tone_;
        node().Get<Image>().sprite = LoadSprite("ui/" + FacePath(shape_, to));
        for (Label* label : node().FindAllInChildren<Label>(Inactive::Include)) {
            // Only an outline that still has the lip of the look being left is swapped; a label
            // outlined in another colour keeps it.
            if (label->paint.outlineColor == from.lip) label->paint.outlineColor = to.lip;
        }
    }

private:
    ButtonShape shape_;
    Tone tone_;
    bool grey_ = false;
};

Button& PictureButton(Parent parent, std::string name, std::string_view path, Spot spot) {
    Image& face = Picture(parent, path, spot);
    face.node().name = std::move(name);
    // Picture leaves this off, and without it the face would take no press.
    face.raycastTarget = true;
    return MakeButton(face);
}

}  // namespace

// Wide and green give "controls/button-wide-green". Picture puts "ui/" before that, while
// GreyWhenDisabled loads the sprite itself and has to add it.
std::string FacePath(ButtonShape shape, Tone tone) {
    return fmt::format("controls/button-{}-{}", FactsOf(shape).name, tone.name);
}

Spot FaceCenter(ButtonShape shape) {
    return Center(0, FactsOf(shape).faceLift);
}

Button& MakeButton(Parent piece) {
    auto& button = piece.node.Add<Button>();
    piece.node.Add<ButtonOnClickSound>();
    return button;
}

Button& BlankButton(Parent parent, std::string name, Tone tone, Spot spot, ButtonShape shape) {
    Button& button = PictureButton(parent, std::move(name), FacePath(shape, tone), spot);
    // The grey face already shows the disabled state, so the button's own tint is set to white.
    button.disabledTint = Color::white;
    button.node().Add<GreyWhenDisabled>(shape, tone);
    return button;
}

Button& TextButton(Parent parent, std::string text, Tone tone, Spot spot, std::string_view icon,
                   ButtonShape shape) {
    const ShapeFacts& facts = FactsOf(shape);
    // The text is copied for the node's name here, and moved only into the title below.
    Button& button = BlankButton(parent, text, tone, spot, shape);
    Node& row = Row(button, FaceCenter(shape), facts.textSize * 0.3f);
    if (!icon.empty()) Icon(row, icon, {}, facts.iconSize);
    // No width is given, so the label grows with its text instead of shrinking it: the words have
    // to fit the face at this size.
    Title(row, std::move(text), {}, facts.textSize, tone.lip);
    return button;
}

Button& VideoButton(Parent parent, std::string text, Spot spot, ButtonShape shape) {
    Button& button = TextButton(parent, std::move(text), palette::green, spot, "video", shape);

    // A trigger of its own keeps the press from reaching the button.
    Image& blocker = Picture(button, FacePath(shape, palette::grey));
    blocker.node().name = "Blocker";
    blocker.raycastTarget = true;
    blocker.node().Add<PointerTrigger>();
    Spin(Picture(blocker, "controls/spinner", FaceCenter(shape), Vec2(FactsOf(shape).iconSize)),
         -300);
    button.node().Add<AdBlockerHandler>();
    return button;
}

Button& IconButton(Parent parent, std::string name, std::string_view icon, Tone tone, Spot spot,
                   ButtonShape shape) {
    Button& button = BlankButton(parent, std::move(name), tone, spot, shape);
    Icon(button, icon, FaceCenter(shape), FactsOf(shape).iconSize);
    return button;
}

Button& QuietButton(Parent parent, std::string text, Spot spot) {
    Node& area = Box(parent, text, spot, {440, 100});
    // There is no face picture, so the box gets this to take the press.
    area.Add<HitArea>();
    Caption(Row(area, {}), std::move(text), {}, 48);
    FadeIn(area);
    return MakeButton(area);
}

Button& CloseButton(Parent parent, Spot spot) {
    return PictureButton(parent, "Close", "controls/close", spot);
}

Node& VideoBadge(Parent button, Spot spot) {
    Image& badge = Picture(button, "controls/badge-green", spot, {80, 84});
    Icon(badge, "video", Center(0, 2), 50);
    return badge.node();
}

// Hidden labels count too. The button must hold one: those fresh from IconButton or CloseButton
// have none.
Label& LabelOf(const Button& button) {
    return *Ref(button.node().FindInChildren<Label>(Inactive::Include));
}

UISpark& Spark(Parent button, bool loop) {
    // The clip is a box, so it keeps clear of the face's round corners.
    const Vec2 face = RectOf(button.node).size() - Vec2(40, 58);
    Node& holder = Box(button, "Spark", Center(0, 11), face);
    // Switched off before UISpark is added, so that the component does not start while its fields
    // are still being set.
    holder.SetActive(false);
    Node& clip = Sheet(holder, "Clip");
    clip.Add<ClipMask>();

    // On a 520 x 168 button the box is 480 x 110 and the spark 66 x 110. It starts centred 33 left
    // of the box, just out of sight, and the distance of 480 + 66 = 546 takes it just past the
    // right edge.
    const Vec2 size(face.y * 0.6f, face.y);
    auto& spark = holder.Add<UISpark>();
    spark._moveParent = Picture(clip, "controls/spark", Left(-size.x / 2), size).node();
    spark._distance = face.x + size.x;
    spark._duration = 0.7f;
    spark._delay = 2.5f;
    spark._loop = loop;
    return spark;
}

}  // namespace Brova::Content
