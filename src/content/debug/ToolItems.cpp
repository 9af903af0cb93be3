// The balance editor, the log and the scene browser.

#include "content/debug/Items.h"
#include "debug/balance/ConfigDebugView.h"
#include "debug/balance/ConfigExportImport.h"
#include "debug/balance/DebugPanelConfigEditor.h"
#include "debug/balance/ParamEditors.h"
#include "debug/hiding/NamedSwitches.h"
#include "debug/hiding/SceneDisablingView.h"
#include "debug/logs/LogsDebugView.h"
#include "engine/render/Sprite.h"
#include "toolkit/UI/widgets/TabView.h"

namespace Brova::Content::Debug {

namespace {

constexpr Color alarm = Color::FromHex(0xF66E82);

// Serves the float, double and int editors alike: an editor type needs only a `title` and an
// `input` to fit. The field has a fixed size, so the rows look the same whatever the type of
// number.
template <class Editor>
Editor& NumberRow(Node& shelf) {
    auto& editor = Line(shelf).Add<Editor>();
    editor.title = Name(editor.node());
    editor.input = Field(editor.node(), "Value");
    FixWidth(editor.input->node(), 260);
    FixHeight(editor.input->node(), 68);
    return editor;
}

// Makes a template row for each kind of value and one for plain labels. They hang under a single
// node on the shelf, and the component on that node is the table through which a config page
// reaches them. A new kind of row needs both a field in that table and a template made here.
ConfigEditorPrefabs& EditorRows(Node& shelf) {
    auto& rows = shelf.AddChild("EditorRows").Add<ConfigEditorPrefabs>();
    rows.floatPrefab = NumberRow<DebugPanelFloatEditor>(rows.node());
    rows.doublePrefab = NumberRow<DebugPanelDoubleEditor>(rows.node());
    rows.intPrefab = NumberRow<DebugPanelIntEditor>(rows.node());

    rows.boolPrefab = Line(rows.node()).Add<DebugPanelBoolEditor>();
    rows.boolPrefab->title = Name(rows.boolPrefab->node());
    rows.boolPrefab->toggle = CheckBox(rows.boolPrefab->node());

    Label& label = Name(rows.node());
    label.color = dimChalk;
    FixHeight(label.node(), 60);
    rows.labelPrefab = label.node().Add<DebugPanelParamEditorLabel>();
    rows.labelPrefab->title = label;
    return rows;
}

ConfigEditorFromBehaviour& ConfigPage(Node& shelf) {
    auto& page = CreateUi<ConfigEditorFromBehaviour>(shelf, "ConfigPage");
    // The templates stand beside the page on the shelf, not inside it, so the page's own column
    // starts without rows.
    page.editorTemplates = EditorRows(shelf);
    page.parent = Page(page.node());
    page.parent->Get<ColumnLayout>().spacing = 0;
    return page;
}

// The layers are added from back to front: the ground plate, the selection plate, the error marker
// and last the text. A plate added after the text would cover it.
LogEntryView& LogRow(Node& shelf) {
    Node& row = Stack(shelf, "LogRow");
    row.Get<ColumnLayout>().padding = {28, 14, 16, 14};
    auto& view = row.Add<LogEntryView>();
    Plate(row, well);
    view.selectedParent = Plate(row, Color::FromHex(0x613AA6)).node();
    Image& marker = Plate(row, alarm);
    // Pins the marker to the row's left edge over its full height and makes it 14 wide. With the
    // row's left padding of 28, another 14 stay free between the marker and the text.
    marker.rectTransform().setAnchors({0, 0}, {0, 1});
    marker.rectTransform().setOffsets({0, 0}, {14, 0});
    marker.patternScale = 0.15f;
    view.generalErrorParent = marker.node();
    view.message = Text(row, "", 30);

    // The button sits on the row's own node, so the whole row reacts to a press and not just a
    // part of it. A pressed scale of 1 keeps the row at its size meanwhile.
    auto& button = row.Add<Button>();
    button.pressedScale = 1;
    button.onClick.Bind(view, &LogEntryView::OnSelected);
    return view;
}

// Reuses the component of the rows for the pane that shows one entry in full. The pane sets the
// stack trace label but neither the selection nor the error node, and a row does the reverse.
// `LogEntryView` therefore has to work with either set.
LogEntryView& LogDetail(Node& parent) {
    Node& box = Stack(parent, "LogDetail");
    box.Get<ColumnLayout>().padding = {16, 16, 16, 16};
    // The height is fixed, so a long stack trace does not make the pane grow at the expense of the
    // list above it.
    FixHeight(box, 290);
    Plate(box, well);
    auto& view = box.Add<LogEntryView>();
    Node& page = Page(box);
    view.message = Text(page, "", 32);
    view.stacktrace = Text(page, "", 26, dimChalk);
    PushButton(box, "Copy the selected entry").onClick.Bind(view, &LogEntryView::OnCopyPressed);
    return view;
}

TransformView& NodeRow(Node& shelf) {
    Node& row = Line(shelf, "NodeRow");
    auto& view = row.Add<TransformView>();
    Node& box = Line(row);
    view.enabledCheckbox = CheckBox(box);
    view.enabledCheckbox->onValueChanged.Bind(view, &TransformView::OnEnabledChanged);
    view.nameLabel = Name(box);

    Button& open = PushButton(row, "Children");
    open.onClick.Bind(view, &TransformView::OnToChildrenPressed);
    FixWidth(open.node(), 170);
    FixHeight(open.node(), 68);
    view.toChildrenParent = open.node();
    // The button's own caption serves as the count label, so the number needs no widget of its
    // own. The margin below keeps its text clear of the arrow.
    view.childCountLabel = open.node().FindInChildren<Label>();
    view.childCountLabel->margin.z = 44;
    auto& arrow = CreateUi<Image>(open.node(), "Arrow");
    arrow.rectTransform().Place({1, 0.5f}, {-38, 0}, Vec2(40));
    arrow.sprite = LoadSprite("ui/icons/arrow-right");
    arrow.color = ink;
    return view;
}

// Splits the work between two places: the row on the shelf is a template, and the list under
// `parent` holds the component that refers to it.
void AddNamedSwitches(Node& parent, Node& shelf) {
    auto& row = Line(shelf, "NamedSwitch").Add<DebugDisablerToggleView>();
    row.toggle = CheckBox(row.node());
    row.nameLabel = Name(row.node());
    row.countLabel = Name(row.node());
    row.countLabel->color = dimChalk;
    row.countLabel->style.align = TextAlign::Right;

    auto& list = Stack(parent, "NamedSwitches", 0).Add<DebugSceneObjectsDisabling>();
    list.toggleTemplate = row;
    list.layout = list.node().Get<ColumnLayout>();
}

}  // namespace

// The node gets the tab strip, the pages and the file buttons in that order, so the buttons stay
// below whichever page is open. The tab button and the page are templates and go on the shelf
// instead.
DebugPanelItemView& BuildConfigItem(Node& shelf) {
    Node& node = Stack(shelf, "Config", 20);
    auto& item = node.Add<ConfigDebugView>();
    item.tabsView = TabStrip(node, 2);
    item.tabButtonPrefab = TabButton(shelf);
    item.tabPrefab = ConfigPage(shelf);
    item.tabsParent = Remainder(node, "Pages");

    using File = ConfigExportImport;
    auto& file = Line(node, "BalanceFile").Add<File>();
    PushButton(file.node(), "Save").onClick.Bind(file, &File::OnSavePressed);
    PushButton(file.node(), "Load").onClick.Bind(file, &File::OnLoadPressed);
    PushButton(file.node(), "Delete").onClick.Bind(file, &File::OnClearSavePressed);
    PushButton(file.node(), "Copy").onClick.Bind(file, &File::OnCopyPressed);
    PushButton(file.node(), "Paste").onClick.Bind(file, &File::OnApplyFromClipboardPressed);
    return item;
}

DebugPanelItemView& BuildLogsItem(Node& shelf) {
    Node& node = Stack(shelf, "Logs");
    auto& item = node.Add<LogsDebugView>();
    item.buildInfo = Text(node, "", 28, dimChalk);
    item.systemInfo = Text(node, "", 28, dimChalk);
    item.entryTemplate = LogRow(shelf);
    item.itemsParent = Page(node);
    item.itemsParent->Get<ColumnLayout>().spacing = 6;
    item.selectedView = LogDetail(node);
    item.emailingStatus = Text(node, "", 28, accent);

    // These buttons need no field in the item, as each is bound straight to one of its methods.
    Node& line = Line(node);
    PushButton(line, "Copy all").onClick.Bind(item, &LogsDebugView::CopyAllLogs);
    PushButton(line, "Mail all").onClick.Bind(item, &LogsDebugView::EmailLogs);
    PushButton(line, "Clear").onClick.Bind(item, &LogsDebugView::ClearLogs);
    return item;
}

DebugPanelItemView& BuildHidingItem(Node& shelf) {
    Node& node = Stack(shelf, "Hiding");
    auto& item = node.Add<ChromaKeyDebugView>();
    AddNamedSwitches(node, shelf);

    item.enabledCheckbox = Switch(node, "Browse the scene");
    item.enabledCheckbox->node().FindInChildren<Label>()->color = accent;
    // Ticks the box to match the browser, which starts out active. It is done without a
    // notification and before the binding below, so `SetActive` is first called when the value
    // really changes.
    item.enabledCheckbox->SetIsOnWithoutNotify(true);
    item.enabledParent = Stack(node, "Browser");
    // The box passes its new value straight to the browser's node. It sits outside that node, so
    // it stays within reach to bring the browser back.
    item.enabledCheckbox->onValueChanged.Bind(*item.enabledParent, &Node::SetActive);

    auto& browser = item.enabledParent->Add<SceneDisablingView>();
    item.sceneDisabling = browser;
    Node& place = Line(browser.node());
    // The caption, the depth and the button have fixed widths, which leaves the rest of the line
    // to the path, the one text here that grows with the depth.
    FixWidth(Name(place, "Depth").node(), 120);
    browser.depthLabel = Name(place);
    FixWidth(browser.depthLabel->node(), 50);
    browser.pathLabel = Text(place, "", 30, dimChalk);
    Button& back = PushButton(place, "Up");
    FixWidth(back.node(), 170);
    back.onClick.Bind(browser, &SceneDisablingView::OnToParentPressed);
    browser.backParent = back.node();
    browser.transformPrefab = NodeRow(shelf);
    browser.viewsParent = Page(browser.node());
    browser.viewsParent->Get<ColumnLayout>().spacing = 0;
    return item;
}

}  // namespace Brova::Content::Debug
