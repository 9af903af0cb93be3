/*
 * Builds two sets of screens. The board list and the share sheet are made at once under one
 * "System" canvas, start hidden and go back to the caller as references. The three dialogs that
 * imitate native windows are templates, built by a loader when their id is asked for. Both sets
 * use the publisher layer, and the share sheet and the share dialog fill the same kind of text
 * well. The functions here lay out nodes and put them into the fields of the components.
 */
#include "content/services/ServiceScreens.h"
#include "content/ui/Pieces.h"
#include "engine/assets/Templates.h"
#include "engine/ui/LayoutGroups.h"
#include "engine/ui/ScrollView.h"
#include "platform/desktop/DesktopGameService.h"
#include "platform/desktop/DesktopShare.h"
#include "services/NativeWindows.h"

namespace Brova::Content {
namespace {

using namespace Platform;

/// For a text that comes from outside, whose tags must not be obeyed.
Label& Verbatim(Label& label) {
    label.style.richText = false;
    return label;
}

// The row stays inactive because it is the pattern that the card keeps as its rowTemplate. Its
// texts start empty. The board's name is verbatim, as it is not the game's own text, while the
// time keeps the normal label style.
BoardRow& AddBoardRow(Node& list) {
    Node& node = Picture(list, "controls/well", {}, {720, 124}).node();
    node.SetActive(false);
    auto& row = node.Add<BoardRow>();
    Icon(node, "star", Left(70, 2), 76);
    row.board = Verbatim(Caption(node, "", Left(300), 50, 340));
    row.board->style.align = TextAlign::Left;
    row.time = Caption(node, "", Right(130), 54, 190);
    row.time->color = palette::deepTeal;
    row.time->style.align = TextAlign::Right;
    return row;
}

// The card hides itself before its contents are added, so the screen starts with nothing on show.
// The notice for an empty list is a child of the area and not of the list, so the column layout
// does not place it among the rows.
BoardsCard& BuildBoards(Node& screen) {
    auto& card = Sheet(screen, "Boards").Add<BoardsCard>();
    card.node().SetActive(false);
    const DialogParts dialog = Dialog(card, "Best times", 1340, palette::gold);
    card.closeButton = DialogCross(dialog);
    Sunburst(dialog.panel, Top(250), 340);
    Medallion(dialog.panel, "trophy", Top(250), 180);

    Node& area = Box(dialog.panel, "List", Top(800), {740, 860});
    Node& list = ScrollView::Create(area, "Times").content->node();
    auto& column = list.Add<ColumnLayout>();
    column.spacing = 12;
    column.alignment = Alignment::Top;
    card.rowTemplate = AddBoardRow(list);
    card.emptyNotice = Paragraph(area, "Mend a toy without skipping,\nand your time shows up here.",
                                 Center(0, 80), {720, 200})
                           .node();
    return card;
}

// Refers to labels that belong to the node tree, so it is good only while the panel lives. The
// callers copy both references into their window's fields at once.
struct SharedText {
    Label& title;
    Label& text;
};

// The share sheet and the share dialog both call this, so a change to the well moves both. Title
// and text stand in one column, 8 apart, and both are verbatim.
SharedText AddSharedText(Node& panel) {
    Node& well = Picture(panel, "controls/well", Top(400), {720, 440}).node();
    Node& lines = Column(well, {}, 8);
    Label& title = Verbatim(Caption(lines, "", {}, 52, 640));
    Label& text = Verbatim(Paragraph(lines, "", {}, {640, 300}, 44));
    // However long the text is, it stays in the well.
    well.Add<ClipMask>();
    return {title, text};
}

ShareCard& BuildShareSheet(Node& screen) {
    auto& card = Sheet(screen, "ShareSheet").Add<ShareCard>();
    card.node().SetActive(false);
    const DialogParts dialog = Dialog(card, "Share", 940, palette::blue);
    card.closeButton = DialogCross(dialog);
    const auto [title, text] = AddSharedText(dialog.panel);
    card.title = title;
    card.text = text;
    card.copyButton = TextButton(dialog.panel, "Copy", palette::green, Bottom(196), "share");
    return card;
}

// Makes a template holder with a canvas inside it and adds the window's component to the canvas.
// For "ShareNativeWindow" the holder is "ShareNativeWindowHolder" and the canvas keeps the plain
// name. Callers return the component's node, which is the canvas and not the holder.
template <class T>
T& NativeTemplate(const std::string& name) {
    Node& holder = Node::CreateTemplate(name + "Holder");
    return Canvas::Create(name, layers::publisher, &holder).node().Add<T>();
}

// Takes the base type so that the permission dialog and the share dialog can share it. Cancel is
// added first and so comes before OK in the row.
void AddAnswers(QuestionNativeWindow& window, Node& panel) {
    Node& answers = Row(panel, Bottom(186));
    window.cancelButton = TextButton(answers, "Cancel", palette::pink, {}, "", ButtonShape::Short);
    window.okButton = TextButton(answers, "OK", palette::green, {}, "", ButtonShape::Short);
}

Node& BuildPermissionDialog(const std::string& name) {
    auto& window = NativeTemplate<PushNotifications::AskPermissionNativeWindow>(name);
    Node& panel = Dialog(window, "Reminders", 720, palette::blue).panel;
    Paragraph(panel, "May the game send you notifications?", Top(295), {720, 270}, 48);
    AddAnswers(window, panel);
    return window.node();
}

Node& BuildShareDialog(const std::string& name) {
    auto& window = NativeTemplate<Share::ShareNativeWindow>(name);
    Node& panel = Dialog(window, "Share", 940, palette::blue).panel;
    const auto [title, text] = AddSharedText(panel);
    window.title = title;
    window.text = text;
    AddAnswers(window, panel);
    return window.node();
}

// There is nothing to answer here, so it has a single button in the window's close field and does
// not go through AddAnswers.
Node& BuildRatingDialog(const std::string& name) {
    auto& window = NativeTemplate<RateAppNativeWindow>(name);
    Node& panel = Dialog(window, "Rate us", 720, palette::blue).panel;
    Paragraph(panel, "Here the store would ask for a rating.", Top(295), {720, 270}, 48);
    window.close = TextButton(panel, "OK", palette::green, Bottom(190));
    return window.node();
}

}  // namespace

// A braced list is evaluated from left to right, so the boards are built first and come before the
// share sheet among the children of the screen.
SystemViews BuildSystemViews(Node& holder) {
    Node& screen = Canvas::Create("System", layers::publisher, &holder).node();
    return {BuildBoards(screen), BuildShareSheet(screen)};
}

void InstallNativeWindows() {
    // The id picks the builder and also names the canvas. Nothing is kept here: each call with a
    // matching id builds its template anew, and a null result says that this loader does not know
    // the id. A new dialog needs its own line here.
    Templates::AddLoader([](const std::string& id) -> Ref<Node> {
        if (id == "AskPermissionNativeWindow") return BuildPermissionDialog(id);
        if (id == "ShareNativeWindow") return BuildShareDialog(id);
        if (id == "RateAppNativeWindow") return BuildRatingDialog(id);
        return nullptr;
    });
}

}  // namespace Brova::Content
