/*
 * Picks the supported language for a locale: the text before the first separator is looked up in a
 * table, and Chinese is then split by script or region. Matching is case-sensitive throughout.
 */
#include "toolkit/localization/Language.h"

#include <algorithm>
#include <array>

#include "toolkit/localization/LocalizationSettings.h"

namespace VelmarTools::LanguageUtils {
namespace {

struct LanguageCode {
    std::string_view code;
    Language language;
};

constexpr std::array<LanguageCode, 8> codes{{{"en", Language::EN},
                                             {"uk", Language::UA},
                                             {"ru", Language::RU},
                                             {"zh", Language::CHs},
                                             {"hi", Language::HIN},
                                             {"hin", Language::HIN},
                                             {"id", Language::IND},
                                             {"es", Language::ESP}}};

/// A script that the locale names counts for more than its country.
bool UsesTraditionalScript(std::string_view locale) {
    const auto names = [locale](std::string_view tag) { return locale.find(tag) != locale.npos; };
    // "Hans" is tested first, so "zh-Hans-HK" stays simplified while "zh-HK" is traditional.
    return !names("Hans") && (names("Hant") || names("TW") || names("HK") || names("MO"));
}

}  // namespace

Language ToLanguage(std::string_view locale) {
    // Without a separator the search gives `npos` and the whole text is the code; "es_MX" gives
    // "es".
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    const auto* known = std::ranges::find(codes, code, &LanguageCode::code);
    if (known == codes.end()) return LocalizationSettings::instance().defaultPlayerLanguage;
    // The table holds only `CHs` for Chinese; `CHt` comes from this line alone.
    return IsChinese(known->language) && UsesTraditionalScript(locale) ? Language::CHt
                                                                       : known->language;
}

}  // namespace VelmarTools::LanguageUtils
