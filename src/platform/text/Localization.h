#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "platform/Provided.h"

namespace Platform {

/// The publisher's tables of texts.
class Localization : public Provided<Localization> {
public:
    /// An unknown key is logged, and stands for itself.
    virtual std::string Translate(const std::string& key) const = 0;

    /// Such as "en".
    virtual std::vector<std::string> languageCodes() const = 0;
    /// Uses this language in place of the device's, and raises `onLanguageChanged`.
    virtual void ForceLanguage(const std::string& code) = 0;

    Event<> onLanguageChanged;
};

inline std::string Translate(const std::string& key) {
    return Localization::current().Translate(key);
}

}  // namespace Platform
