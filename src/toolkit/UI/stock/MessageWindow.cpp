/*
 * Fills and shows the message window, and dresses it from the shared settings. `Show` settles on a
 * prefab, obtains the window for it, and sets the text before the window becomes visible.
 */
#include "toolkit/UI/stock/MessageWindow.h"

#include "engine/assets/Templates.h"
#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools::UI {

void MessageWindow::Show(std::string message, Ref<MessageWindow> prefab) {
    if (!prefab) {
        // If the template is not found, `prefab` stays null and goes on to `Windows::Get` like
        // that.
        if (const auto stock = Templates::Load("MessageWindow"))
            prefab = stock->Find<MessageWindow>();
    }
    const Ref window = Windows::Get<MessageWindow>(prefab, false);
    Utils::SetTextSafe(window->message, std::move(message));
    window->setShown(true);
}

void MessageWindowCustomization::Customize() {
    const auto& settings = MessageWindowSettings::instance();
    SetFont(header, settings.headerFont);
    SetFont(message, settings.messageFont);
    SetFont(okText, settings.okFont);
    SetPic(window, settings.windowPic);
    SetPic(button, settings.buttonPic);
}

}  // namespace VelmarTools::UI
