#include "game/windows/BrovaNoInternetWindow.h"

#include "services/connection/ConnectionChecker.h"
#include "sewing/level/SewingManager.h"

namespace Brova::UI {

void BrovaNoInternetWindow::OnCreate() {
    ConnectionChecker::instance->ConnectionAvaiable.Subscribe(
        *this, &BrovaNoInternetWindow::OnConnectionReport);
}

void BrovaNoInternetWindow::Show() {
    ResetButtonPressed();
    Window::Show<BrovaNoInternetWindow>();
}

void BrovaNoInternetWindow::Close() {
    Zid3UWindow::Close();
    if (SewingManager::instance) SewingManager::instance->UnblockNeedle();
}

void BrovaNoInternetWindow::OnConnectionReport(bool available) {
    // A hidden window must not free a tip that a timer window has blocked.
    if (available && shown()) Close();
}

}  // namespace Brova::UI
