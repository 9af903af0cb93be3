#pragma once

#include "game/windows/Zid3UWindow.h"

namespace Brova::UI {

/// Blocks the game until there is a connection again.
class BrovaNoInternetWindow : public Zid3UWindow {
public:
    void Show() override;
    /// Also frees the thread's tip.
    void Close() override;
    /// Takes the internet check's reports.
    void OnConnectionReport(bool available);

protected:
    void OnCreate() override;
};

}  // namespace Brova::UI
