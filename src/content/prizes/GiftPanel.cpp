/*
 * Builds the gift card of the win window, on which a picture fills up from the bottom as progress
 * grows and is then shown off as a prize. Two looks, locked and unlocked, lie on the same card,
 * with one set of buttons over them. The code here makes the nodes and fills in the fields of
 * `GiftProgression`, to which it leaves the changes from one look to the other.
 */
#include "content/prizes/Prizes.h"
#include "content/ui/Pieces.h"
#include "rewards/gifts/GiftProgression.h"

namespace Brova::Content {
namespace {

constexpr float pictureSize = 460;
constexpr float frameRim = 24;      // Of the picture, under the top of its frame.
constexpr float captionLine = 222;  // From the panel's top, as the next two.
constexpr float stageLine = 560;
constexpr float statusLine = 905;

Image& AddThumbnail(Parent parent) {
    return Picture(parent, "", {}, Vec2(pictureSize));
}

/// The line that rides on the fill, and the percent above it, or below it near the top.
void AddMarker(GiftProgression& gift, Node& gauge) {
    // The line stops short of the picture's top and bottom by the threshold: one of 0.05 would
    // give a travel of 460 * 0.9 = 414.
    const float travelHeight = pictureSize * (1 - 2 * gift._fillThreshold);
    Node& travel = Box(gauge, "Travel", {}, {0, travelHeight});
    gift._progressLine =
        Pill(travel, Bottom(0), {pictureSize - 8, 12}, palette::ivory).rectTransform();
    gift._progressText = Title(travel, "", Bottom(0), 84, palette::plum.lip, 260);
    gift._textOffset = 58;
    // Measured from the bottom of the travel, which is centred on the picture. With a travel of
    // 414 the picture's top is (414 + 460) / 2 = 437 up, and taking off the rim leaves 413.
    gift._textCeiling = (travelHeight + pictureSize) / 2 - frameRim;
}

void AddLockedLook(GiftProgression& gift) {
    Node& look = Sheet(gift, "Locked");
    gift._lockedParent = look;
    Caption(look, "A new table is on its way!", Top(captionLine), 52, 740);

    Node& gauge = Box(look, "Gauge", Top(stageLine + 50));
    // The order of the next three makes the gauge: the whole picture, a dark veil over it, and a
    // picture of the same size on top that is filled from below. What is not yet won shows dimly
    // through the veil.
    gift._bgImage = AddThumbnail(gauge);
    Rounded(gauge, {}, Vec2(pictureSize), Color::FromHex(0x4B2A6B, 0.8f));
    gift._progressImage = AddThumbnail(gauge);
    gift._progressImage->type = ImageType::Filled;
    gift._progressImage->fillMethod = FillMethod::FromBottom;
    Picture(gauge, "controls/picture-frame");
    AddMarker(gift, gauge);
    Sway(Icon(gauge, "gift-box", Center(252, -196), 210), 5, 2.2f);

    ParticleEmitter& boost = Twinkles(gauge, {}, Vec2(pictureSize));
    boost.rate = 40;
    boost.speed = {150, 400};
    boost.spread = 20;
    boost.startColor = palette::sun;
    gift._adEffect = boost.node();
}

void AddUnlockedLook(GiftProgression& gift) {
    Node& look = Sheet(gift, "Unlocked look");
    gift._unlockedParent = look;

    Node& stage = Box(look, "Stage", Top(stageLine));
    Sunburst(stage, {}, 800, palette::gold.face);
    gift._finalGift = Icon(stage, "gift-box", {}, 380);
    gift._skinImage = AddThumbnail(stage);
    Picture(*gift._skinImage, "controls/picture-frame");
    Twinkles(stage, {}, {720, 560});
    gift._explosion = PrizeBurst(stage, {}).node();

    Caption(look, "A new table for your toys!", Top(captionLine), 52, 740);
    gift._unlockedText = Title(look, "", Top(statusLine), 88, palette::gold.lip, 700);
    gift._unlockedText->color = palette::sun;
    PopIn(*gift._unlockedText);
}

void AddButtons(GiftProgression& gift) {
    const Spot offer = Bottom(290);
    gift._accelerateBtn = VideoButton(gift, "Boost", offer);
    gift._boostText = LabelOf(*gift._accelerateBtn);
    gift._getButton = VideoButton(gift, "Get it", offer);
    // Both offers stand in the same spot and get the same motion, whichever of them is shown.
    for (const Ref<Button>& button : {gift._accelerateBtn, gift._getButton}) {
        PopIn(*button);
        Breathe(*button, 0.025f);
    }
    gift._nextButton = QuietButton(gift, "Next", Bottom(144));
    gift._nextButton->disabledTint = Color::white.WithAlpha(0.35f);
    gift._nextButton->node().Add<InputGroup>();
}

}  // namespace

GiftProgression& AddGiftPanel(Node& panel) {
    // The card slides in from under the binding of the panel, whose face this is.
    Node& slot = Sheet(panel, "GiftSlot");
    // The bottom inset is 36 more than the top one, which lifts the slot's centre by 18. The
    // card's offset of -18 undoes that, so the card is centred on the panel.
    RectOf(slot).Stretch({46, 78}, {46, 42});
    slot.Add<ClipMask>();
    // The card takes its height from the panel, which must therefore have its size by now.
    Node& card = Panel(slot, Center(0, -18), RectOf(panel).size().y);
    card.name = "Gift";
    card.SetActive(false);

    auto& gift = card.Add<GiftProgression>();
    AddLockedLook(gift);
    AddUnlockedLook(gift);
    AddButtons(gift);
    return gift;
}

}  // namespace Brova::Content
