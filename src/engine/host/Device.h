#pragma once

#include <string>
#include <vector>

namespace Engine {

enum class DeviceKind { Desktop, Android, IPhone };

enum class ImpactStyle { Light, Medium, Heavy };

/// The defaults are those of a test; the program fills in the real machine's.
struct DeviceFacts {
    DeviceKind kind = DeviceKind::Desktop;
    std::string model = "Desktop";
    std::string locale = "en_US";  ///< ISO 639 language, then "_" and the country when known.
    int memoryMb = 8192;
    int processorCount = 4;
    bool hasVibrator = false;
    bool internetReachable = true;
    bool mouseIsFinger = true;
};

namespace Device {

DeviceFacts& facts();

/// Reads the real machine's facts, and sends links and the clipboard to the desktop from now on.
/// Until then nothing leaves the process.
void ConnectToDesktop();

/// Does nothing without a vibrator.
void Vibrate(int milliseconds);
/// One tap of a haptic engine; a plain vibrator plays it as a very short pulse.
void PlayImpact(ImpactStyle style);

/// Hands an http, https or mailto link to the desktop, with no shell. Logs and returns false for
/// any other link, and when nothing opens it.
bool OpenUrl(const std::string& url);

std::string clipboard();
void setClipboard(const std::string& text);

/// The latest requests that were carried out, oldest first.
const std::vector<int>& recentVibrations();
const std::vector<std::string>& recentUrls();

}  // namespace Device
}  // namespace Engine
