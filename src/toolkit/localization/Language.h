#pragma once

#include <string_view>

namespace VelmarTools {

/// `CHs` is simplified Chinese and `CHt` traditional.
enum class Language { EN, UA, RU, CHs, CHt, HIN, IND, ESP };

namespace LanguageUtils {

/// From a device's locale, such as "es_MX" or "zh-Hant". A language that is not supported gives
/// the settings' default.
Language ToLanguage(std::string_view locale);

constexpr bool IsChinese(Language lang) {
    return lang == Language::CHs || lang == Language::CHt;
}

}  // namespace LanguageUtils
}  // namespace VelmarTools
