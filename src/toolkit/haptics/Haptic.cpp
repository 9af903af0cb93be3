/*
 * Passes vibration requests to the device when it is able and the stored preference is on. Android
 * gets a duration, other devices an impact style.
 */
#include "toolkit/haptics/Haptic.h"

#include "engine/core/Log.h"
#include "toolkit/prefs/PlayerPrefsUtils.h"

namespace VelmarTools::Haptic {

HapticSettings& settings() {
    return HapticSettings::instance();
}

bool available() {
    return Device::facts().kind != DeviceKind::Desktop && Device::facts().hasVibrator;
}

bool on() {
    return available() && PlayerPrefsUtils::GetBool(PrefsKey, false);
}

void setOn(bool value) {
    PlayerPrefsUtils::SetBool(PrefsKey, value);
}

void Vibrate() {
    Vibrate(settings().defaultType);
}

void Vibrate(HapticType type) {
    // Logged before the check below, so refused requests show up too.
    if (settings().log) {
        const auto text = [](bool flag) { return flag ? "True" : "False"; };
        Log::Info("Haptic.Vibrate({0}) called (enabled={1}). Is haptic enabled: {2}",
                  Utils::EnumName(type), text(on()), text(Device::facts().hasVibrator));
    }
    if (!on()) return;
    // A desktop never gets this far, because on() includes available().
    if (Device::facts().kind == DeviceKind::Android) {
        Device::Vibrate(static_cast<int>(GetAndroidMS(type)));
    } else {
        Device::PlayImpact(HapticTypeUtils::ToIOSType(type));
    }
}

}  // namespace VelmarTools::Haptic
