/*
 * Builds the toolkit's windows in the game's look and hands them over in two ways. The message,
 * yes/no and consent windows come from a template loader that picks a builder by id, while the
 * settings and new-version windows are built at once and stored as prefabs. Each starts from the
 * same helper, which puts it in a template holder, lets other windows stay open and lifts it over
 * the top bar.
 */
#include "content/screens/StockWindows.h"

#include "content/ui/Pieces.h"
#include "engine/assets/Templates.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/NewVersionWindow.h"
#include "toolkit/UI/stock/GDPRWindow.h"
#include "toolkit/UI/stock/MessageWindow.h"
#include "toolkit/UI/stock/SettingsWindow.h"
#include "toolkit/UI/stock/YesNoWindow.h"

namespace Brova::Content {
namespace {

using DataMigration::NewVersionWindow;

/// It opens over the game's own window, whose chain would end if that were hidden.
template <class T>
T& StockTemplate(const std::string& name) {
    // The holder and the window need separate names: "MessageWindow" sits in "MessageWindowHolder"
    // and keeps the plain name itself.
    T& window = AddWindow<T>(Node::CreateTemplate(name + "Holder"), name);
    window.closeOthers = false;
    DrawOnLayer(window, layers::overBar);
    return window;
}

Label& AddText(Node& panel, float height) {
    // The spot is the middle of the text box, so half the height is added to keep the top edge 160
    // below the panel's. A height of 310 gives a middle of 315 and a box from 160 to 470.
    return Paragraph(panel, "", Top(160 + height / 2), {720, height}, 48);
}

Button& AddOkButton(Window& window, Node& panel) {
    Button& ok = TextButton(panel, "OK", palette::green, Bottom(190));
    // Binding to the base class handler lets one helper serve each window type that closes this
    // way.
    ok.onClick.Bind(window, &Window::OnClosePressed);
    return ok;
}

Node& BuildMessageWindow(const std::string& name) {
    auto& window = StockTemplate<MessageWindow>(name);
    const auto [panel, title] = Dialog(window, "Notice", 780, palette::blue);
    window.message = AddText(panel, 310);
    Button& ok = AddOkButton(window, panel);

    // Collects references to the parts built above, so that code restyling the window need not
    // search its tree. The parts must exist before this point.
    auto& look = window.node().Add<MessageWindowCustomization>();
    look.header = title;
    look.message = window.message;
    look.okText = LabelOf(ok);
    look.window = panel.Get<Image>();
    look.button = ok.node().Get<Image>();
    return window.node();
}

Node& BuildYesNoWindow(const std::string& name) {
    auto& window = StockTemplate<YesNoWindow>(name);
    Node& panel = Dialog(window, "Are you sure?", 720, palette::blue).panel;
    // The window gets no cross, so the two answers below are the buttons it offers.
    window.question = AddText(panel, 270);
    Node& answers = Row(panel, Bottom(186));
    TextButton(answers, "No", palette::pink, {}, "", ButtonShape::Short)
        .onClick.Bind(window, &YesNoWindow::OnNoPressed);
    TextButton(answers, "Yes", palette::green, {}, "", ButtonShape::Short)
        .onClick.Bind(window, &YesNoWindow::OnYesPressed);
    return window.node();
}

Node& BuildConsentWindow(const std::string& name) {
    auto& window = StockTemplate<GDPRWindow>(name);
    const auto [panel, title] = Dialog(window, "", 1160, palette::plum);
    Localized(title, "Privacy_Title");
    Localized(AddText(panel, 690), "Privacy_Text");
    AddOkButton(window, panel);
    return window.node();
}

SettingsWindow& BuildToolkitSettings() {
    auto& window = StockTemplate<SettingsWindow>("ToolkitSettingsWindow");
    const DialogParts dialog = Dialog(window, "Settings", 640, palette::blue);
    Button& cross = DialogCross(dialog);
    cross.onClick.Bind(window, &SettingsWindow::OnClosePressed);
    Node& rows = Column(dialog.panel, Center(0, -24));
    SwitchRow<HapticSettingsView>(rows, "Vibration", "vibration");
    SwitchRow<HighFPSSettingsView>(rows, "Smooth play", "skip");

    auto& look = window.node().Add<SettingsCustomization>();
    look.header = dialog.title;
    look.window = dialog.panel.Get<Image>();
    look.cross = cross.node().Get<Image>();
    // The three lists run in parallel: one index in captions, ons and offs means the same row. A
    // row added to the column after this loop would be left out of them.
    for (ToggleView* row : rows.FindAllInChildren<ToggleView>()) {
        look.captions.emplace_back(LabelOf(*row->button));
        look.ons.emplace_back(row->onParent->Get<Image>());
        look.offs.emplace_back(row->offParent->Get<Image>());
    }
    return window;
}

NewVersionWindow& BuildNewVersionWindow() {
    auto& window = StockTemplate<NewVersionWindow>("NewVersionWindow");
    const auto [panel, title] = Dialog(window, "", 1040, palette::green);
    window.title = title;
    window.whatsNew = AddText(panel, 570);
    AddOkButton(window, panel);
    return window;
}

}  // namespace

void InstallStockWindows() {
    // The lambda captures nothing, so it can be called long after this function has returned. The
    // id also becomes the window's name, and an id it does not know yields null.
    Templates::AddLoader([](const std::string& id) -> Ref<Node> {
        if (id == "MessageWindow") return BuildMessageWindow(id);
        if (id == "YesNoWindow") return BuildYesNoWindow(id);
        if (id == "GDPRWindow") return BuildConsentWindow(id);
        return nullptr;
    });
    // Unlike the windows behind the loader, these two are built right here, during installation.
    SettingsWindow::settings().window.prefab = BuildToolkitSettings();
    DataMigration::MigrationSettings::instance().newVersionWindow.prefab = BuildNewVersionWindow();
}

}  // namespace Brova::Content
