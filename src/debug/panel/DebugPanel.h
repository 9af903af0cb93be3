#pragma once

#include <vector>

#include "debug/Prelude.h"
#include "engine/core/PerRun.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class Button;
}
namespace VelmarTools::UI {
class TabView;
}

namespace VelmarTools::DebugTools {

class DebugPanelTabView;
class PasswordView;

/// The developers' hidden screen. Quick taps in the top left corner open and close it, and the game
/// is paused while it is shown.
class DebugPanel : public BehaviourHasInstance<DebugPanel> {
public:
    Ref<Node> debugMenuParent;
    Ref<PasswordView> passwordView;
    Ref<Button> closeButton;  ///< May be empty.
    Ref<TabView> tabView;
    Ref<Button> tabButtonPrefab;
    Ref<DebugPanelTabView> tabPrefab;
    Ref<Node> tabsParent;
    std::vector<Ref<DebugPanelTabView>> shownTabs;

    static int presses();
    static float pressesDuration();
    static bool startsShown();

    bool shown() const { return debugMenuParent->active(); }
    void setShown(bool show);
    /// For input code that must ignore the tap which closed the panel.
    bool shownRecently() const;

    void OnOpenPressed() { setShown(true); }
    void OnClosePressed() { setShown(false); }

protected:
    void OnCreate() override;
    void OnFrame() override { UpdateOpening(); }
    void OnQuit() override;

private:
    static bool asksForPassword();
    void Open();
    void Close();
    void Pause();
    void UnPause();
    void UpdateOpening();
    void InitTabs();
    void OnPasswordEntered(bool passwordCorrect);

    static inline PerRun<bool> passwordPassed;
    std::vector<float> pressTimes;
    bool pausedWhenOpened = false;
    float lastClosingTime = 0;
};

}  // namespace VelmarTools::DebugTools
