/*
 * Builds the settings and the no-internet windows, both lifted to the layer over the top bar. The
 * settings window adapts to the device: without haptics it has one switch fewer and a shorter
 * dialog.
 */
#include "content/screens/WindowBuilders.h"
#include "content/ui/Pieces.h"
#include "engine/host/App.h"
#include "game/audio/SoundSettingsViews.h"
#include "game/windows/BrovaNoInternetWindow.h"
#include "game/windows/BrovaSettingsWindow.h"
#include "toolkit/haptics/Haptic.h"

namespace Brova::Content {

void BuildSettingsWindow(Node& windows) {
    auto& window = AddWindow<BrovaSettingsWindow>(windows, settingsWindowName);
    DrawOnLayer(window, layers::overBar);
    const bool vibrates = Haptic::available();
    // The extra 160 units (1010 against 850) are the room for the vibration row, which the same
    // flag adds below. Change the height and the row together.
    const DialogParts dialog = Dialog(window, "Settings", vibrates ? 1010 : 850, palette::blue);
    DialogCross(dialog).onClick.Bind(window, &BrovaSettingsWindow::OnClosePressed);

    Node& rows = Column(dialog.panel, Center(0, -14));
    SwitchRow<BrovaSoundSettingsView>(rows, "Sound", "sound");
    SwitchRow<BrovaMusicSettingsView>(rows, "Music", "music");
    if (vibrates) SwitchRow<HapticSettingsView>(rows, "Vibration", "vibration");
    // An empty box in the column, 8 units high, sets the privacy button a little apart from the
    // switches.
    Box(rows, "Gap", {}, {0, 8});
    window.node().Add<BrovaGDPRView>().privacyPolicy =
        TextButton(rows, "Privacy", palette::plum, {}, "privacy");

    const std::string version = std::string(App::productName()) + ' ' + std::string(App::version());
    Caption(dialog.panel, version, Bottom(128), 32, 600).color.a = 0.6f;
}

void BuildNoInternetWindow(Node& windows) {
    auto& window = AddWindow<BrovaNoInternetWindow>(windows, "NoInternetWindow");
    DrawOnLayer(window, layers::overBar);
    // No cross or button is added here, in keeping with the text, which promises that the game
    // goes on by itself.
    Node& panel = Dialog(window, "No internet", 900, palette::blue).panel;
    Breathe(Medallion(panel, "no-internet", Top(320), 280), 0.05f, 2);
    Paragraph(panel, "Please check your connection.\nThe game goes on by itself.", Top(570),
              {720, 130});
    Image& spinner = Picture(panel, "controls/spinner", Bottom(180), Vec2(104));
    spinner.color = palette::teal;
    Spin(spinner, -300);
}

}  // namespace Brova::Content
