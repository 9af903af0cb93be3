#pragma once

#include <cstdint>
#include <string_view>

#include "engine/host/Device.h"
#include "engine/scene/Component.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools {

enum class HapticType { Light, Medium, Heavy };

struct HapticSettings : SettingsScriptable<HapticSettings> {
    bool availableInEditor = true;
    bool log = false;  ///< Logs every request.
    HapticType defaultType = HapticType::Medium;
};

/// Marks what an authoring tool hides on devices that are too old for haptics.
class HapticSettingsDisableOnOldView : public Component {
public:
    Ref<Node> parent;
};

/// Short vibrations. Silent until the player switches them on.
namespace Haptic {

inline constexpr std::string_view PrefsKey = "VibroOn";

HapticSettings& settings();
/// Only on a phone that can vibrate.
bool available();
/// Never true while haptics are not available, whatever was set.
bool on();
void setOn(bool value);

void Vibrate();
void Vibrate(HapticType type);

constexpr std::int64_t GetAndroidMS(HapticType type) {
    return type == HapticType::Light ? 40 : type == HapticType::Medium ? 50 : 60;
}

/// No supported iPhone needs another way of vibrating.
constexpr bool SpecialCaseForOldIPhone(HapticType /*type*/) {
    return false;
}

}  // namespace Haptic

namespace HapticTypeUtils {

constexpr ImpactStyle ToIOSType(HapticType type) {
    if (type == HapticType::Light) return ImpactStyle::Light;
    return type == HapticType::Medium ? ImpactStyle::Medium : ImpactStyle::Heavy;
}

}  // namespace HapticTypeUtils
}  // namespace VelmarTools
