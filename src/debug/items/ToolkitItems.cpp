/*
 * Connects the widgets of the debug items to the toolkit settings and actions they control. The
 * bindings are made in AwakePlaying, and their getters and setters go straight to the shared
 * objects, so the items keep no copy of the values. The build mode item also redraws its marks
 * after a choice, and the device model component refreshes its text per frame instead.
 */
#include "debug/items/ToolkitItems.h"

#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "services/share/ShareManager.h"
#include "toolkit/UI/windows/Windows.h"
#include "toolkit/build/BuildMode.h"
#include "toolkit/haptics/Haptic.h"
#include "toolkit/input/TouchesView.h"
#include "toolkit/root/VMTSettings.h"

namespace VelmarTools::DebugTools {

void TouchesDebugView::AwakePlaying() {
    // Without a TouchesView the toggle stays unbound, since both accessors dereference the
    // instance.
    if (!TouchesView::instance) return;
    AddToggle(
        *debugCursorToggle, [] { return TouchesView::instance->showTouches; },
        [](bool show) { TouchesView::instance->showTouches = show; });
}

void InternetDebugView::AwakePlaying() {
    AddInput(
        *input, [] { return fmt::to_string(VMTSettings::instance().simulatedInternetDelay); },
        [](const std::string& text) {
            // Text that does not parse leaves the stored delay as it was; typing 0.5 stores half a
            // second.
            if (const auto seconds = ParseNumber<float>(text)) {
                VMTSettings::instance().simulatedInternetDelay = *seconds;
            }
        });
}

void WindowsDebugView::AwakePlaying() {
    OnClick(closeWindows, [] { Windows::CloseAllBut(nullptr); });
}

void ShareDebugView::AwakePlaying() {
    OnClick(shareButton, [this] {
        // The fields are read at the click, not when the button is bound. The callback captures
        // nothing, so it does not need this view when the result arrives.
        Share::ShareManager::Share(sharedTextInput->text(), sharedTitleInput->text(),
                                   [](bool shared) {
                                       Log::Info("'share' called from debug panel, result = {0}",
                                                 shared ? "True" : "False");
                                   });
    });
}

void HapticsDebugView::AwakePlaying() {
    // This toggle only reports whether haptics are available, so the user cannot flip it.
    available->interactable = false;
    available->setIsOn(Haptic::available());
    on->interactable = Haptic::available();
    AddToggle(*on, Haptic::on, Haptic::setOn);
    AddToggle(
        *logs, [] { return Haptic::settings().log; },
        [](bool log) { Haptic::settings().log = log; });
    OnClick(playDefault, [] { Haptic::Vibrate(); });
    OnClick(playLight, [] { Haptic::Vibrate(HapticType::Light); });
    OnClick(playMedium, [] { Haptic::Vibrate(HapticType::Medium); });
    OnClick(playHeavy, [] { Haptic::Vibrate(HapticType::Heavy); });
}

void BuildModesDebugView::AwakePlaying() {
    const auto selects = [this](const Ref<Button>& button, BuildModeType mode) {
        // The mode is captured by value, because the parameters of this lambda are gone by the
        // time of the click.
        OnClick(button, [this, mode] {
            App::setMode(mode);
            ShowMode();
        });
    };
    selects(developButton, BuildModeType::Develop);
    selects(testButton, BuildModeType::Test);
    selects(releaseButton, BuildModeType::Release);
}

void BuildModesDebugView::ShowMode() {
    developParent->SetActive(BuildMode::develop());
    testParent->SetActive(BuildMode::test());
    releaseParent->SetActive(BuildMode::release());
}

void DebugShowDeviceModel::OnFrame() {
    deviceModel = Device::facts().model;
}

}  // namespace VelmarTools::DebugTools
