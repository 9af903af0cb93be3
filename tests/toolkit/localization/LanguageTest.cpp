/*
 * Runs one table of locale strings against a configured default language.
 */
#include "toolkit/localization/Language.h"

#include <gtest/gtest.h>

#include "toolkit/ToolkitDriver.h"

namespace VelmarTools {
namespace {

TEST(Language, ALocaleMapsToASupportedLanguageOrTheDefault) {
    using enum Language;
    Testing::ToolkitDriver game;
    game.WriteSettings("LocalizationSettings", R"({"defaultPlayerLanguage": "UA"})");
    // Region and script are ignored here except that zh_TW gives CHt, and est is not taken for es
    // by its first two letters.
    const std::vector<std::pair<std::string, Language>> cases{
        {"en_HK", EN},       {"es", ESP},   {"hi_IN", HIN}, {"zh", CHs}, {"zh_TW", CHt},
        {"zh-Hans-HK", CHs}, {"fr_FR", UA}, {"est", UA},    {"", UA}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageUtils::ToLanguage(locale), language) << locale;
    }
}

}  // namespace
}  // namespace VelmarTools
