/*
 * Passes text to and from the device's clipboard; an empty text read back is reported as nothing.
 */
#include "engine/host/Device.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::StringUtils {

void CopyToClipboard(const std::string& text) {
    Engine::Device::setClipboard(text);
}

std::optional<std::string> PasteFromClipboard() {
    std::string text = Engine::Device::clipboard();
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace VelmarTools::StringUtils
