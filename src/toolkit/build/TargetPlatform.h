#pragma once

#include "engine/host/Device.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

enum class TargetPlatform { IOS, Android };

namespace TargetPlatformUtils {

/// Everything but Android counts as `IOS`, the desktop too.
inline TargetPlatform current() {
    return Device::facts().kind == DeviceKind::Android ? TargetPlatform::Android
                                                       : TargetPlatform::IOS;
}

constexpr DeviceKind ToRuntimePlatform(TargetPlatform type) {
    return type == TargetPlatform::Android ? DeviceKind::Android : DeviceKind::IPhone;
}

}  // namespace TargetPlatformUtils
}  // namespace VelmarTools
