/*
 * Builds the templates of the shop's three kinds of cell. BuildCell makes the scaled card with its
 * picture and terms, then each public function adds its lock, and AddEffects comes last. The
 * states of a cell are layers on one card, whose nodes are stored in the cell's fields. What is
 * added later covers what came before, so the order of these calls matters.
 */
#include "content/skins/SkinCells.h"

#include "content/ui/Pieces.h"
#include "rewards/shop/BrovaLineQuestItemView.h"

namespace Brova::Content {
namespace {

constexpr Vec2 cardSize{280, 340};
// Hand and background cells come to 280 × 1.48 = 414.4 by 340 × 1.48 = 503.2, while thread cells
// stay at 280 by 340.
constexpr float largeCell = 1.48f;
constexpr Vec2 stageSize{232, 212};
constexpr float footerLine = 60;
const Spot stage = Top(130);

/// What a cell's pieces go on; it carries the cell's scale.
Node& CardOf(const BrovaSkinItemView& cell) {
    // Needs _bgImage, which BuildCell sets before it calls AddTerms.
    return cell._bgImage->node();
}

Image& HiddenOverlay(Node& card, Color color) {
    Image& overlay = Picture(card, "controls/card", {}, cardSize);
    overlay.color = color;
    overlay.node().SetActive(false);
    return overlay;
}

/// A small button face at the cell's foot. It is the cell that takes the press.
Image& Tag(Parent parent, Tone tone) {
    return Picture(parent, FacePath(ButtonShape::Mini, tone), Bottom(footerLine), {232, 92});
}

Label& TagText(Image& tag, std::string_view icon, std::string text, Color outline) {
    Node& row = Row(tag, Center(0, 9), 8);
    Icon(row, icon, {}, 52);
    return Title(row, std::move(text), {}, 42, outline);
}

void AddTerms(BrovaSkinItemView& cell) {
    Node& card = CardOf(cell);
    // An owned skin has no marker of its own: the others cover this one.
    Caption(card, "Owned", Bottom(footerLine + 6), 38, 200);

    cell._unboughtParent = Sheet(card, "Price");
    Tag(*cell._unboughtParent, palette::green);
    // The grey tag is a child of the price layer and lies exactly over the green one, so showing
    // it is enough to turn the price grey, and it disappears with its parent. The amount is added
    // after both, which keeps the coin and the number on top.
    cell._noMoneyParent = Tag(*cell._unboughtParent, palette::grey).node();
    Node& amount = Row(*cell._unboughtParent, Bottom(footerLine + 9), 8);
    Icon(amount, "coin", {}, 52);
    cell._priceText = Title(amount, "", {}, 42, palette::shadow);

    Image& video = Tag(card, palette::blue);
    TagText(video, "video", "Free", palette::blue.lip);
    cell._forAdParent = video.node();

    Node& active = Sheet(card, "Active");
    Picture(active, "controls/card-selected", Center(0, 2), cardSize + Vec2(16, 8));
    Chip(active, Bottom(footerLine + 4), "In use", palette::green, 200);
    Icon(Picture(active, "controls/badge-green", TopRight(26, 26)), "tick", Center(0, 3), 50);
    cell._activatedParent = active;

    Node& unique = Box(card, "Unique");
    Twinkles(unique, Center(0, 40), stageSize - Vec2(40)).startColor = palette::sun;
    Sway(Icon(unique, "star", Center(-108, 138), 84), 8, 2.4f);
    cell._uniqueParent = unique;
}

/// Gives the label that says what unlocks the skin.
Label& AddLock(BrovaSkinItemView& cell, std::string text) {
    // BuildCell has already added the terms, so the lock lies over the price and the "Owned"
    // caption.
    Node& lock = Sheet(CardOf(cell), "Lock");
    Icon(lock, "padlock", TopRight(40, 42), 84);
    Image& note = Rounded(lock, Bottom(footerLine + 2), {232, 76}, Color::FromHex(0xEADCF8));
    Label& label = Paragraph(note, std::move(text), {}, {216, 76}, 29);
    label.color = palette::plum.lip;
    label.paint.weight = 0.012f;
    cell._lockedParent = lock;
    return label;
}

// Called last for each cell, so that the two flashes and the burst cover the lock as well. Both
// overlays start hidden.
void AddEffects(BrovaSkinItemView& cell) {
    cell._becameAvailable = HiddenOverlay(CardOf(cell), palette::sun);
    cell._noMoneyTweenOverlay = HiddenOverlay(CardOf(cell), palette::pink.face);
    cell._particleSystem = PrizeBurst(CardOf(cell), stage, 0.5f);
}

// The outer node has the final size, while the card inside keeps its design size and is scaled to
// fill it. Everything on the card is therefore measured before scaling: a hand's picture of 196
// shows at 196 × 1.48, about 290. The outer size matters too, as the shop reads it for its grid.
template <class Cell>
Cell& BuildCell(float scale, Color stageColor, float pictureSize) {
    Node& node = Node::CreateTemplate("SkinCell");
    RectOf(node).setSize(cardSize * scale);
    auto& cell = node.Add<Cell>();
    cell._button = MakeButton(node);
    cell._selectionScale = 1.03f;
    cell._activeBgColor = Color::FromHex(0xF0FFDC);
    cell._inactiveBgColor = Color::white;
    cell._unboughtColor = Color::FromHex(0xF4EAE0);

    cell._bgImage = Picture(cell, "controls/card", {}, cardSize);
    // The button is on the outer node, which has no picture of its own, so the card's image has to
    // catch the press.
    cell._bgImage->raycastTarget = true;
    Node& card = CardOf(cell);
    card.setLocalScale(scale);
    Rounded(card, stage, stageSize, stageColor);
    cell._image = Icon(card, "", stage, pictureSize);
    AddTerms(cell);
    return cell;
}

}  // namespace

BrovaSkinItemView& BuildThreadCell() {
    // Half the size of a preview's texture, which filters best.
    auto& cell = BuildCell<BrovaLineQuestItemView>(1, Color::FromHex(0x76CBC0), 256);
    cell._descriptionQuest = AddLock(cell, "");
    // AddLock sets _lockedParent, so the chip can only be made after it. As a child of the lock,
    // it shows and hides together with it.
    cell._amoundQuest = Chip(*cell._lockedParent, TopLeft(62, 30), "", palette::plum, 132);
    AddEffects(cell);
    return cell;
}

BrovaSkinItemView& BuildHandCell() {
    auto& cell = BuildCell<BrovaHandItemView>(largeCell, Color::FromHex(0xBFE4FA), 196);
    AddLock(cell, "Wheel jackpot");
    AddEffects(cell);
    return cell;
}

BrovaSkinItemView& BuildBackgroundCell() {
    auto& cell = BuildCell<BrovaBackgroundItemView>(largeCell, Color::clear, 216);
    AddLock(cell, "Gift for wins");
    AddEffects(cell);
    return cell;
}

}  // namespace Brova::Content
