/*
 * Builds the buttons a player has during a level and wires each to the script that runs it. Undo,
 * restart and the hint come from one template, which adds a grey face for the unaffordable state,
 * and then get a price tag and a video offer. The hint offer, the skip and the tighten toggle are
 * put together by hand. The code here only makes the nodes, fills the scripts' fields and sets
 * what starts hidden; the scripts do the rest.
 */
#include "content/screens/LevelScreen.h"
#include "content/ui/Pieces.h"
#include "game/audio/BrovaSoundManager.h"
#include "game/widgets/BrovaRestartButton.h"
#include "sewing/buttons/BrovaPopupHintButton.h"
#include "sewing/buttons/BrovaSkipLevelButton.h"
#include "sewing/buttons/BrovaTipButton.h"
#include "sewing/hints/SewingAutotightButton.h"
#include "sewing/undo/BrovaUndoButton.h"

namespace Brova::Content {
namespace {

// Shared by undo on the left and the hint on the right, so the two mirror each other.
constexpr float sideMargin = 132;
constexpr float bottomLine = 122;
/// From the middle of a square button to what stands on it.
constexpr float aboveButton = 140;

/// A button with a coloured face, and a grey one over it for when it cannot be afforded.
template <class T>
T& AddTopButton(Node& area, std::string name, std::string_view icon, Tone tone, Spot spot,
                ButtonShape shape) {
    Button& button = IconButton(area, std::move(name), icon, tone, spot, shape);
    Node& node = button.node();
    // The icon is the button's first child only until the grey face is moved to the front of the
    // list below, so it has to be fetched here.
    Image& picture = node.children().front()->Get<Image>();
    PopIn(node);

    auto& top = node.Add<T>();
    top._button = button;
    top._icons = {picture};
    top._unavailableParent = Picture(node, FacePath(shape, palette::grey)).node();
    // First among the children, so the grey face covers the button's own face but stays under the
    // icon.
    top._unavailableParent->setSiblingIndex(0);
    top._unavailableParent->SetActive(false);
    return top;
}

/// "50/1250" behind a coin, hidden until the button's script shows it.
template <class T>
void AddPriceTag(T& top, Spot spot) {
    // Two pills, one in the other: 236 by 64 around 228 by 56 leaves a golden rim of 4 on every
    // side.
    Image& tag = Pill(top, spot, {236, 64}, palette::gold.lip);
    Pill(tag, {}, {228, 56}, palette::ivory);
    Icon(tag, "coin", Left(26), 68);
    top._priceText = Caption(tag, "", Left(98, 1), 38, 68);
    top._priceText->style.align = TextAlign::Right;
    top._coinsLeftText = Caption(tag, "", Right(58, -1), 28, 88);
    top._coinsLeftText->style.align = TextAlign::Left;
    // A child of the button and not of the tag, so hiding the tag does not hide the floating text.
    top._priceFadeText = FloatingText(top, spot, 60, palette::gold);
    tag.node().SetActive(false);
}

Label& AddCountBadge(Parent button) {
    Label& count = Badge(button, TopRight(14, 14));
    // The label's parent is the badge itself; hiding only the label would leave an empty badge on
    // the button.
    count.node().parent()->SetActive(false);
    return count;
}

Button& AddVideoOffer(Parent parent, std::string name, Spot spot) {
    Button& button = TextButton(parent, "Free", palette::green, spot, "video", ButtonShape::Mini);
    // These offers all read "Free", so the node's name is what tells them apart.
    button.node().name = std::move(name);
    return button;
}

void AddUndo(Node& area) {
    auto& undo =
        AddTopButton<BrovaUndoButton>(area, "Undo", "undo", palette::plum,
                                      BottomLeft(sideMargin, bottomLine), ButtonShape::Square);
    undo.node().Get<ButtonOnClickSound>().soundPlacement = SoundPlacement::Undo;
    undo._spark = Spark(undo);
    undo._countText = AddCountBadge(undo);
    AddPriceTag(undo, Center(0, aboveButton));
    // Hangs under the grey face, so it can show only while that face is active. It takes the same
    // spot as the price tag.
    undo._adButton =
        AddVideoOffer(*undo._unavailableParent, "Undo for video", Center(0, aboveButton));
    undo._adIcon = VideoBadge(undo, TopRight(14, 14));
    // The behaviour and the undo script share one icon, so the badge has to exist before either is
    // given it.
    undo.node().Add<UndoAdIconBehaviour>()._icon = undo._adIcon;
}

RectTransform& AddRestartBubble(Parent parent) {
    Node& bubble = Box(parent, "Bubble", Center(110, -160), {400, 180});
    // Upside down, so that its tail points up at the button.
    Picture(bubble, "controls/bubble", {}, {400, 180}).node().setLocalScale({1, -1, 1});
    Caption(bubble, "Stuck? Start over!", Center(0, -22), 38, 330);
    PopIn(bubble);
    return RectOf(bubble);
}

void AddRestart(Node& area) {
    auto& restart = AddTopButton<BrovaRestartButton>(area, "Restart", "restart", palette::blue,
                                                     TopLeft(232, topBarLine), ButtonShape::Small);
    restart._spark = Spark(restart, true);
    // The bubble is a child of the spark, so it moves and hides with it.
    restart._hint = AddRestartBubble(*restart._spark);
    // This button is at the top of the screen, so its tag and offer hang below it. They are 90
    // apart, at -104 and -194, and do not share a spot as they do for undo.
    AddPriceTag(restart, Center(0, -104));
    restart._adButton = AddVideoOffer(*restart._unavailableParent, "More coins", Center(0, -194));
}

void AddHint(Node& area) {
    auto& tip =
        AddTopButton<BrovaTipButton>(area, "Hint", "hint", palette::gold,
                                     BottomRight(sideMargin, bottomLine), ButtonShape::Square);
    tip._spark = Spark(tip);
    tip._countText = AddCountBadge(tip);
    tip._countFadeText = FloatingText(tip, TopRight(14, 14), 60, palette::pink);
    AddPriceTag(tip, Center(0, aboveButton));
    // Placed on the button itself, not under the grey face as for undo and restart, so hiding that
    // face does not hide this offer.
    tip._adButton = AddVideoOffer(tip, "Hint for video", Center(0, aboveButton));
    // Found by path: "video" is the icon name that AddVideoOffer passes on. Another icon there, or
    // another layout of text buttons, breaks this lookup.
    tip._adIcon = tip._adButton->node().FindChild("Row/video");
}

Button& AddRoundHintButton(Parent parent, std::string name) {
    Image& face = Picture(parent, "controls/button-round-gold");
    face.node().name = std::move(name);
    // The face is a plain picture, so it is told to take the taps before it is made into a button.
    face.raycastTarget = true;
    Icon(face, "hint", Center(0, 8), 118);
    return MakeButton(face);
}

// In the hint button's place: a level has one or the other.
void AddHintOffer(Node& area) {
    Node& node = Box(area, "HintOffer", BottomRight(sideMargin, bottomLine + 6));
    auto& offer = node.Add<BrovaPopupHintButton>();

    // The offer has two faces: one under "Unused" with the progress ring, and one for asking
    // again. The script gets the parent of each, so it can swap them whole.
    offer._unUsedParent = Box(node, "Unused");
    offer._button = AddRoundHintButton(*offer._unUsedParent, "Hint offer");
    Picture(*offer._button, "controls/ring", Center(0, 8)).color = palette::ivory;
    // Lies exactly over the ivory ring. As the pink one is filled only in part, the ivory shows
    // through as the track, so it must be added second.
    offer._progressImage = Picture(*offer._button, "controls/ring", Center(0, 8));
    offer._progressImage->color = palette::pink.face;
    offer._progressImage->type = ImageType::Filled;
    offer._progressImage->fillMethod = FillMethod::CounterClockwise;
    VideoBadge(*offer._button, BottomLeft(18, 34));

    offer._usedButton = AddRoundHintButton(node, "Hint again");
    offer._usedParent = offer._usedButton->node();
}

void AddSkip(Node& area) {
    Button& button =
        TextButton(area, "Skip", palette::green, Bottom(bottomLine), "skip", ButtonShape::Short);
    PopIn(button);
    auto& skip = button.node().Add<BrovaSkipLevelButton>();
    skip._button = button;
    skip._spark = Spark(button, true);
    skip._adIcon = VideoBadge(button, TopRight(22, 14));
}

void AddAutoTighten(Node& area) {
    constexpr ButtonShape shape = ButtonShape::Square;
    // Same side margin as the hint button and 300 above it, so the two stand in one column.
    Button& button = IconButton(area, "Tighten", "tighten", palette::blue,
                                BottomRight(sideMargin, bottomLine + 300), shape);
    auto& toggle = button.node().Add<SewingAutotightButton>();
    toggle.button = button;
    // The off state is the button's own image. The on state is a pink face laid over it, under the
    // icon, so turning it on needs no change to the image below.
    toggle.unactiveImage = button.node().Get<Image>();
    toggle.activeImage = Picture(button, FacePath(shape, palette::pink));
    toggle.activeImage->node().setSiblingIndex(0);
    toggle.activeImage->node().SetActive(false);
}

}  // namespace

void AddLevelButtons(Node& area) {
    AddUndo(area);
    AddRestart(area);
    AddHint(area);
    AddHintOffer(area);
    AddSkip(area);
    AddAutoTighten(area);
}

}  // namespace Brova::Content
