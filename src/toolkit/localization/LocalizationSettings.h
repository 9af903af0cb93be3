#pragma once

#include <string>
#include <vector>

#include "toolkit/localization/Language.h"
#include "toolkit/settings/SettingsScriptable.h"

// The toolkit's own table of translations. Brova's texts come from the publisher's tables instead.
namespace VelmarTools {

struct TranslationData {
    Language language = Language::EN;
    std::string localizedText;
};

struct LocalizationKeyData {
    enum class Status { Normal, Obsolete };

    std::string localizationKey;
    int paramsCount = 0;
    std::string context;  ///< A hint for translators.
    Status status = Status::Normal;
    std::vector<TranslationData> translations;
};

struct TextReplacement {
    std::string replaceWhat;
    std::string replaceToWhat;
};

struct LocalizationFont {
    Language language = Language::EN;
    std::string fontAsset;  ///< The font's path among the resources; empty for none.
};

enum class ExportFormat { CSV, PlainText };

struct LocalizationSettings : SettingsScriptable<LocalizationSettings> {
    Language defaultPlayerLanguage = Language::EN;
    Language _playerLanguage = Language::EN;
    std::vector<Language> activeLanguages{Language::EN};
    std::vector<LocalizationKeyData> keys;
    ExportFormat exportFormat = ExportFormat::PlainText;
    std::vector<TextReplacement> replaceOnImport{{"？", " ? "}};
    std::vector<LocalizationFont> fontSettings{{Language::EN, ""}};
};

}  // namespace VelmarTools
