#pragma once

#include <vector>

#include "game/windows/Zid3UWindow.h"

namespace Engine {
class Button;
}

namespace Brova {

class StoreTab;

/// The shop: a tab for each kind of skin, and coins for a video.
class BrovaSkinsWindow : public Zid3UWindow {
public:
    std::vector<Ref<StoreTab>> _tabs;
    Ref<Button> _closeButton;
    Ref<Button> _getCoinsButton;
    int _moneyToAdd = 500;

    void Show() override;
    void Close() override;
    /// The index is clamped to the tabs there are.
    void SelecTab(int index);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OnTabPressed(StoreTab& pressed);
    void OnGetClicked();
};

}  // namespace Brova
