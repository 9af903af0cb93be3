/*
 * Subscribes to its node's button and looks the window up by name at each press, not at creation.
 */
#include "toolkit/UI/windows/OpenWindowButton.h"

#include "engine/ui/Button.h"
#include "toolkit/UI/windows/Window.h"

namespace VelmarTools::UI {

void OpenWindowButton::OnCreate() {
    node().Get<Button>().onClick.Subscribe(
        *this, [this] { Ref(Windows::Get(windowName))->setShown(true); });
}

}  // namespace VelmarTools::UI
