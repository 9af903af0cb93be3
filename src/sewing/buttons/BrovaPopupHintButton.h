#pragma once

#include "engine/ui/Image.h"
#include "sewing/buttons/CoreGameTopButton.h"

namespace Sewing {

/// The offer of a hint for a video, which counts down and leaves. After a hint on this level it
/// stays, and gives the hint again for nothing. It hides itself when it is created.
class BrovaPopupHintButton : public CoreGameTopButton {
public:
    static inline Ref<BrovaPopupHintButton> instance;

    Ref<Image> _progressImage;  ///< Filled by the time that is left.
    Ref<Button> _usedButton;
    Ref<Node> _unUsedParent;
    Ref<Node> _usedParent;
    /// Nothing raises these two.
    Event<> Shown;
    Event<> Hidden;

    /// Scaled seconds.
    static float Duration();

    void ShowUsed(bool used);
    /// Shrinks away.
    void Disable();

    void Click() override;
    void ExecuteAction() override;
    void OnUsedButtonClick() { ExecuteAction(); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    float _elapsedTime = 0;
    bool _isTicking = false;
};

}  // namespace Sewing
