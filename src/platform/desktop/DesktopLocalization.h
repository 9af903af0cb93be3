#pragma once

#include <map>

#include "platform/text/Localization.h"

namespace Platform {

/// Reads the assets "text/<language>.json". English fills in what another language leaves out.
class DesktopLocalization : public Localization {
public:
    /// Starts in the device's language.
    DesktopLocalization();

    std::string Translate(const std::string& key) const override;
    std::vector<std::string> languageCodes() const override;
    void ForceLanguage(const std::string& code) override;

private:
    void Load(const std::string& code);

    std::map<std::string, std::string> texts_;
};

}  // namespace Platform
