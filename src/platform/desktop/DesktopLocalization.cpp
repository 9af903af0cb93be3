/*
 * Looks texts up in one merged table, which is loaded for the device's language and again when a
 * language is forced. A language without a usable table leaves just the English texts. Listeners
 * hear of a change once the new table is in place.
 */
#include "platform/desktop/DesktopLocalization.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "engine/types/Json.h"

namespace Platform {
namespace {

std::map<std::string, std::string> ReadTable(const std::string& code) {
    const std::string path = "text/" + code + ".json";
    const auto text = Resources::Read(path);
    // A missing table is no error: the language simply adds no texts.
    if (!text) return {};
    auto table = Json::ReadAsTexts(*text);
    if (table) return std::move(*table);
    Log::Error("{} is not a JSON object", path);
    return {};
}

}  // namespace

DesktopLocalization::DesktopLocalization() {
    const std::string& locale = Device::facts().locale;
    // "de_AT" gives "de"; a locale without an underscore is used whole.
    Load(locale.substr(0, locale.find('_')));
}

void DesktopLocalization::Load(const std::string& code) {
    texts_ = ReadTable(code);
    // `merge` skips keys that are already there, so English has to come second.
    texts_.merge(ReadTable("en"));
}

std::string DesktopLocalization::Translate(const std::string& key) const {
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
    Log::Error("There is no text for the key \"{}\"", key);
    return key;
}

std::vector<std::string> DesktopLocalization::languageCodes() const {
    std::vector<std::string> codes;
    for (const std::filesystem::path table : Resources::List("text", "*.json")) {
        codes.push_back(table.stem().string());
    }
    return codes;
}

void DesktopLocalization::ForceLanguage(const std::string& code) {
    Load(code);
    onLanguageChanged.Raise();
}

}  // namespace Platform
