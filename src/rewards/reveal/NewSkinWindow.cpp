/*
 * Shows a skin's picture with one button that closes the window; the pressed state is reset before
 * each showing so that the button responds again.
 */
#include "rewards/reveal/NewSkinWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/skins/BrovaSkinViewConfig.h"

namespace Brova {

void NewSkinWindow::OnCreate() {
    _tryButton->onClick.Subscribe(*this, &NewSkinWindow::Close);
}

void NewSkinWindow::Show() {
    ResetButtonPressed();
    Window::Show<NewSkinWindow>();
}

void NewSkinWindow::SetSkin(const BrovaSkinViewConfig& config) {
    _skinImage->sprite = config.ico;
}

}  // namespace Brova
