#include "game/windows/Zid3UWindow.h"

namespace Brova {

void Zid3UWindow::Close() {
    setShown(false);
    // Emptied first: a listener may show this window again, and subscribe to its next close.
    std::exchange(Closed, {}).Raise();
}

void Zid3UWindow::SubscribeOnClosed(Object& owner, Action action) {
    Closed.Subscribe(owner, std::move(action));
}

}  // namespace Brova
