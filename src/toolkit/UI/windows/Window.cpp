/*
 * Keeps a window's shown state in its node's active flag, hiding the others before it activates
 * its own.
 */
#include "toolkit/UI/windows/Window.h"

namespace VelmarTools::UI {

void Window::OnClosePressed() {
    setShown(false);
}

bool Window::shown() const {
    return node().active();
}

void Window::setShown(bool shown) {
    if (shown && closeOthers) Windows::CloseAllBut(this);
    node().SetActive(shown);
}

}  // namespace VelmarTools::UI
