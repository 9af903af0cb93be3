/*
 * Builds the dialogs that come up when a level is lost or out of time, when a bonus level is on
 * offer, or when coins are short. Each builder adds its window, puts a panel in it and hands the
 * window its buttons and labels. The helpers keep the shared look in one place. Two small
 * components fill in what depends on the moment: they sit on the window's node and read its fields
 * whenever they are enabled.
 */
#include "content/screens/WindowBuilders.h"
#include "content/ui/Pieces.h"
#include "game/windows/BrovaBonusInterruptionWindow.h"
#include "game/windows/BrovaLoseLevelWindow.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "game/windows/BrovaTimeIsUpWindow.h"
#include "game/windows/GetCoinsWindow.h"

// The dialogs that offer something for a video. They share a plan: a picture, a few words, the
// offer, and the way out under it.

namespace Brova::Content {
namespace {

constexpr float dialogHeight = 1120;
const Spot pictureSpot = Top(345);
// Measured from the bottom edge, so it moves with the height: 840 from the top in a panel of 1120,
// but 960 in one of 1240.
const Spot offerSpot = Bottom(280);
const Spot wayOutSpot = Bottom(142);

Label& AddWords(Node& panel, std::string text, float down = 660) {
    return Paragraph(panel, std::move(text), Top(down), {720, 124});
}

Button& AddOffer(Node& panel, std::string text) {
    Button& button = VideoButton(panel, std::move(text), offerSpot);
    Breathe(button, 0.025f);
    return button;
}

// The order is the depth: rays behind, then the prize, then the twinkles over it. The image is
// returned so that the caller can add a motion or fill in the icon.
Image& AddPrize(Node& panel, std::string_view icon, float size, Spot spot = pictureSpot) {
    Sunburst(panel, spot, 600);
    Image& prize = Icon(panel, icon, spot, size);
    PopIn(prize, 0.15f);
    Twinkles(panel, spot, {600, 320});
    return prize;
}

// Shakes, then rests. The strength falls from 1 to 0 at share 1 / 2.2, about 0.45, and the clock
// is still for the remainder of the round. The sine would make 12 swings in a round, so about five
// and a half are seen. The first peak, at share 1/48, turns it by 9 * 0.95, about 8.6. Both ends
// of the round are at rest, so the loop has no jump.
void Ring(Parent clock) {
    Loop(clock, 1.6f, [](Node& node, float share) {
        const float strength = std::max(0.f, 1 - share * 2.2f);
        node.setLocalRotation(FromAngleZ(9 * strength * std::sin(share * 24 * pi)));
    });
}

/// Shows which kind of bonus level is on offer.
class BonusKindView : public Component {
public:
    Ref<Image> icon;
    Ref<Label> kind;

protected:
    // Reads the config from the window on the same node, so the window must have it before it is
    // enabled. The icon and the kind label are used without a check and must be set by then too.
    void OnEnable() override {
        const auto& window = node().Get<BrovaSpecialLevelWindow>();
        const LevelConfig& config = window._bonusLevelConfig;
        icon->sprite = config.icon;
        // A type without an icon turns the image off, so no blank picture is drawn.
        icon->setEnabled(config.icon != nullptr);
        kind->setText(config.GetTypeName());
        window._description->setText(config.GetDescription());
    }
};

/// Says how much time a video brings.
class ExtraTimeView : public Component {
protected:
    // Run at each enabling, so the button follows the seconds the window holds at that time.
    void OnEnable() override {
        auto& window = node().Get<BrovaTimeIsUpWindow>();
        window.SetButtonText(window._secondsToAdd);
    }
};

}  // namespace

void BuildLoseWindow(Node& windows) {
    auto& window = AddWindow<BrovaLoseLevelWindow>(windows, "LoseWindow");
    const auto [panel, title] = Dialog(window, "", 1160, palette::plum);
    // The title starts empty and belongs to the window, which can word it to suit the loss.
    window.shownTextLabel = title;
    Sway(Picture(panel, "icons/broken-heart", pictureSpot), 3, 3);
    AddWords(panel, "The stitches didn't hold.\nShall we give it another go?", 610);

    Node& buttons = Column(panel, Bottom(280), 8);
    // The column pops in as one piece, and the window is given the same node, so it can handle
    // both buttons together.
    PopIn(buttons);
    window._buttonsParent = buttons;
    window.restartButton =
        TextButton(buttons, "Try again", palette::blue, {}, "restart", ButtonShape::Long);
    window.skipLevelButton = VideoButton(buttons, "Skip level");
}

void BuildBonusOfferWindow(Node& windows) {
    auto& window = AddWindow<BrovaSpecialLevelWindow>(windows, "BonusOfferWindow");
    Backdrop(window, "win");
    Confetti(window);
    // No dimming here, as it would darken the backdrop and confetti laid under the dialog just
    // before.
    const auto [panel, title] = Dialog(window, "", 1240, palette::gold, Dimming::None);
    Localized(title, "UI_BonusLevel");

    auto& view = window.node().Add<BonusKindView>();
    view.icon = AddPrize(panel, "", 360, Top(335));
    Sway(*view.icon, 4, 2.6f);
    window._levelName = Chip(panel, Top(510), "", palette::gold, 200);
    view.kind = Title(panel, "", Top(610), 76, palette::plum.lip, 720);
    window._description = Paragraph(panel, "", Top(700), {760, 70}, 42);
    CoinAmount(panel, Top(795), "5 times the coins!", 56);

    window.playButton = AddOffer(panel, "Play bonus");
    // On the same spot as the paid offer, so only one of the two should be shown at a time.
    window.playFreeButton =
        TextButton(panel, "Play for free", palette::green, offerSpot, "play", ButtonShape::Long);
    window.noThanksButton = QuietButton(panel, "No thanks", wayOutSpot);
}

void BuildBonusInterruptionWindow(Node& windows) {
    auto& window = AddWindow<BrovaBonusInterruptionWindow>(windows, "BonusInterruptionWindow");
    Node& panel = Dialog(window, "Keep going?", dialogHeight, palette::gold).panel;
    window._levelIcon = AddPrize(panel, "", 320, Top(315));
    // Set 85 below and 165 to the right of the level's icon, so it overlaps its corner, and added
    // later to lie on top.
    Ring(Icon(panel, "alarm-clock", Top(400, 165), 170));

    Node& names = Row(panel, Top(545), 24);
    window._type = Title(names, "", {}, 64, palette::shadow);
    window._name = Title(names, "", {}, 64, palette::shadow);
    AddWords(panel, "Time has run out.\nFinish it without the clock!");
    window._continueButton = AddOffer(panel, "Continue");
    window._noThanksButton = QuietButton(panel, "No thanks", wayOutSpot);
}

void BuildTimeIsUpWindow(Node& windows) {
    auto& window = AddWindow<BrovaTimeIsUpWindow>(windows, "TimeIsUpWindow");
    window.node().Add<ExtraTimeView>();
    Node& panel = Dialog(window, "Time is up!", dialogHeight).panel;
    Ring(AddPrize(panel, "alarm-clock", 400, Top(360)));
    AddWords(panel, "Just a few stitches to go.\nNeed a little longer?");

    window._continueBtn = AddOffer(panel, "Continue");
    // The window gets the offer's own label, so the text for the added seconds has a place on the
    // button.
    window._buttonText = LabelOf(*window._continueBtn);
    window._noThanksBtn = QuietButton(panel, "No thanks", wayOutSpot);
}

void BuildGetCoinsWindow(Node& windows) {
    auto& window = AddWindow<GetCoinsWindow>(windows, "GetCoinsWindow");
    Node& panel = Dialog(window, "Need coins?", dialogHeight, palette::gold).panel;
    Bob(AddPrize(panel, "coin-pile", 460), 8, 2.4f);
    // Taken from the window's constant, so the sum shown changes along with it.
    CoinAmount(panel, Top(590), "+" + std::to_string(GetCoinsWindow::reward));
    Caption(panel, "for watching a short video", Top(690), 44, 720);

    window.getButton = AddOffer(panel, "Get coins");
    window.noThanksButton = QuietButton(panel, "No thanks", wayOutSpot);
}

}  // namespace Brova::Content
