/*
 * Builds the two halves of the colour offer: a button that opens it, and a sheet with a hue
 * slider, two confirm buttons and a close button ringed by a countdown. It lays out the nodes and
 * hands references to `HueButton` and `HueOffer`, and leaves it to them to act on a press or a
 * drag. The sheet is added after the opener, and so lies over it.
 */
#include "content/prizes/Prizes.h"
#include "content/ui/Pieces.h"
#include "engine/render/Sprite.h"
#include "rewards/hue/HueButton.h"
#include "rewards/hue/HueOffer.h"
#include "sewing/buttons/BrovaTipButton.h"

namespace Brova::Content {
namespace {

constexpr float sliderTravel = 748;

/// Takes turns with the hint offer in one corner, and stands above the lasting hint button.
class BesideHints : public Component {
protected:
    // Looked up only on enabling: a hint button that comes or goes later does not move this one
    // until it is enabled again. With no hint button, or one that is switched off, the offset is
    // 0.
    void OnEnable() override {
        const bool taken = BrovaTipButton::instance && BrovaTipButton::instance->node().active();
        RectOf(node()).setAnchoredPosition({0, taken ? 280 : 0});
    }
};

void AddOpener(Node& area) {
    auto& opener = Box(area, "RecolourPlace", BottomRight(132, 122)).Add<HueButton>();
    Button& button =
        IconButton(opener, "Recolour", "palette", palette::pink, {}, ButtonShape::Square);
    button.node().Add<BesideHints>();
    PopIn(button);
    opener._button = button;
    opener._adImage = VideoBadge(button, TopRight(14, 14));
}

Node& AddBlocker(Node& offer) {
    Node& blocker = Sheet(offer, "Blocker");
    blocker.Add<HitArea>();
    // The settings must not open over a paused game either.
    Node& overBar = Box(SafeArea(blocker), "OverBar", Top(topBarLine), {1080, 2 * topBarLine});
    overBar.Add<HitArea>();
    DrawOnLayer(overBar, layers::overBar);
    return blocker;
}

Slider& AddSlider(Node& panel, Spot spot) {
    Node& node = Box(panel, "Hue", spot, {860, 120});
    node.Add<HitArea>();
    Picture(node, "controls/hue-track");

    auto& slider = node.Add<Slider>();
    slider.pressedTint = Color::white;
    // Narrower than the track, which leaves (860 - 748) / 2 = 56 at each end for the knob.
    Node& travel = Box(node, "Travel", Center(0, 2), {sliderTravel, 0});
    slider.handle = Picture(travel, "controls/toggle-knob", Left(0)).rectTransform();
    return slider;
}

Node& AddFinger(Slider& slider) {
    Node& fingertip = Box(slider, "Finger");
    Loop(fingertip, 2.6f, [](Node& tip, float share) {
        // A full sine in each loop ends where it began, so the motion has no jump. The finger
        // swings 0.36 * 748, about 269, to each side of the middle.
        RectOf(tip).setAnchoredPosition({0.36f * sliderTravel * std::sin(2 * pi * share), 0});
    });
    Image& hand = Picture(fingertip, "hands/plain", {}, {119, 130});
    // Puts the point that the sprite marks as its pivot on the moving `fingertip`, rather than the
    // middle of the picture.
    hand.rectTransform().setPivot(hand.sprite->pivot);
    return fingertip;
}

Image& AddCountdown(Button& cross) {
    Image& ring = Picture(cross, "controls/ring", Center(0, 6), Vec2(142));
    ring.color = palette::sun;
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::CounterClockwise;
    return ring;
}

// Low on the screen, so that the toy stays in sight.
void AddOffer(Node& screen) {
    auto& offer = Sheet(screen, "ColorOffer").Add<HueOffer>();
    offer._blocker = AddBlocker(offer.node());

    Image& strip = Picture(FreeArea(offer), "controls/panel-strip", Bottom(196));
    strip.raycastTarget = true;
    Node& panel = strip.node();
    PopIn(panel);

    const Spot confirm = TopRight(256, 236);
    constexpr ButtonShape shape = ButtonShape::Short;
    Icon(panel, "palette", TopLeft(138, 230), 84, palette::pink.face);
    Caption(panel, "Pick a colour", TopLeft(356, 230), 48, 320);
    // Without a `VideoButton`'s cover: in a paused game nothing would lift it after a cut-off
    // video.
    offer._colorizeBtn = TextButton(panel, "Dye it", palette::green, confirm, "video", shape);
    // Shares the spot of the video button above; only the icon tells the two apart.
    offer._colorizeFreeBtn = TextButton(panel, "Dye it", palette::green, confirm, "tick", shape);
    offer._slider = AddSlider(panel, Top(102));
    offer._fingerAnimator = AddFinger(*offer._slider);

    offer._closeBtn = CloseButton(panel, TopRight(62, -4));
    offer._timerProgressImg = AddCountdown(*offer._closeBtn);
}

}  // namespace

void AddColorOffer(Node& screen) {
    AddOpener(FreeArea(screen));
    AddOffer(screen);
}

}  // namespace Brova::Content
