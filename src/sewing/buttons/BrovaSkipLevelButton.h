#pragma once

#include "sewing/buttons/CoreGameTopButton.h"

namespace Sewing {

/// Skips the level for a video; a bonus level for nothing.
class BrovaSkipLevelButton : public CoreGameTopButton {
public:
    static inline Ref<BrovaSkipLevelButton> instance;

    Ref<UISpark> _spark;
    Ref<Node> _adIcon;

    void Click() override;
    void ExecuteAction() override;

    using CoreGameTopButton::Show;
    void Show() { node().SetActive(true); }
    void Hide() override { node().SetActive(false); }

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace Sewing
