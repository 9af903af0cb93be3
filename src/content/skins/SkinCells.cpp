#include "content/skins/SkinCells.h"

#include "content/ui/Pieces.h"
#include "rewards/shop/BrovaLineQuestItemView.h"

namespace Brova::Content {
namespace {

constexpr Vec2 stageSize{232, 212};
constexpr float footerLine = 60;
const Spot stage = Top(130);

Node& Hidden(Node& node) {
    node.SetActive(false);
    return node;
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
    // An owned skin has no marker of its own: the others cover this one.
    Caption(cell, "Owned", Bottom(footerLine + 6), 38, 200);

    cell._unboughtParent = Sheet(cell, "Price");
    Tag(*cell._unboughtParent, palette::green);
    cell._noMoneyParent = Tag(*cell._unboughtParent, palette::grey).node();
    Node& amount = Row(*cell._unboughtParent, Bottom(footerLine + 9), 8);
    Icon(amount, "coin", {}, 52);
    cell._priceText = Title(amount, "", {}, 42, palette::shadow);

    Image& video = Tag(cell, palette::blue);
    TagText(video, "video", "Free", palette::blue.lip);
    cell._forAdParent = video.node();

    Node& active = Sheet(cell, "Active");
    Picture(active, "controls/card-selected", Center(0, 2), skinCellSize + Vec2(16, 8));
    Chip(active, Bottom(footerLine + 4), "In use", palette::green, 200);
    Icon(Picture(active, "controls/badge-green", TopRight(26, 26)), "tick", Center(0, 3), 50);
    cell._activatedParent = active;

    Node& unique = Box(cell, "Unique");
    Twinkles(unique, Center(0, 40), stageSize - Vec2(40)).startColor = palette::sun;
    Sway(Icon(unique, "star", Center(-108, 138), 84), 8, 2.4f);
    cell._uniqueParent = unique;
}

/// Gives the label that says what unlocks the skin.
Label& AddLock(BrovaSkinItemView& cell, std::string text) {
    Node& lock = Sheet(cell, "Lock");
    Rounded(lock, stage, stageSize, palette::shadow.WithAlpha(0.22f));
    Icon(lock, "padlock", TopRight(44, 48), 84);
    Image& note = Rounded(lock, Bottom(footerLine + 2), {232, 76}, Color::FromHex(0xEADCF8));
    Label& label = Paragraph(note, std::move(text), {}, {216, 72}, 29);
    label.color = palette::plum.lip;
    label.paint.weight = 0.012f;
    cell._lockedParent = lock;
    return label;
}

void AddEffects(BrovaSkinItemView& cell) {
    cell._becameAvailable = Picture(cell, "controls/card", {}, skinCellSize);
    cell._becameAvailable->color = palette::sun;
    Hidden(cell._becameAvailable->node());
    cell._noMoneyTweenOverlay = Picture(cell, "controls/card", {}, skinCellSize);
    Hidden(cell._noMoneyTweenOverlay->node());

    cell._particleSystem = PrizeBurst(cell, stage, 0.45f);
}

template <class Cell>
Cell& BuildCell(Color stageColor, Vec2 pictureSize) {
    Node& node = Node::CreateTemplate("SkinCell");
    RectOf(node).setSize(skinCellSize);
    auto& cell = node.Add<Cell>();
    cell._button = MakeButton(node);
    cell._selectionScale = 1.04f;
    cell._activeBgColor = Color::FromHex(0xF0FFDC);
    cell._inactiveBgColor = Color::white;
    cell._unboughtColor = Color::FromHex(0xF4EAE0);

    cell._bgImage = Picture(cell, "controls/card", {}, skinCellSize);
    cell._bgImage->raycastTarget = true;
    Rounded(cell, stage, stageSize, stageColor);
    cell._image = Picture(cell, "", stage, pictureSize);
    cell._image->keepAspect = true;
    AddTerms(cell);
    return cell;
}

}  // namespace

BrovaSkinItemView& BuildThreadCell() {
    auto& cell = BuildCell<BrovaLineQuestItemView>(Color::FromHex(0x76CBC0), Vec2(stageSize.y));
    cell._descriptionQuest = AddLock(cell, "");
    cell._amoundQuest = Chip(*cell._lockedParent, Top(206), "", palette::plum, 150);
    AddEffects(cell);
    return cell;
}

BrovaSkinItemView& BuildHandCell() {
    auto& cell = BuildCell<BrovaHandItemView>(Color::FromHex(0xBFE4FA), Vec2(190));
    AddLock(cell, "Wheel jackpot");
    AddEffects(cell);
    return cell;
}

BrovaSkinItemView& BuildBackgroundCell() {
    auto& cell = BuildCell<BrovaBackgroundItemView>(Color::clear, Vec2(224));
    AddLock(cell, "Gift for wins");
    AddEffects(cell);
    return cell;
}

}  // namespace Brova::Content
