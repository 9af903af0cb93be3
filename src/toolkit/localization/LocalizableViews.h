#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "toolkit/Prelude.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

// Markers for the toolkit's own localisation. They carry authored data and have no behaviour.
namespace VelmarTools {

class WithLocalizationCallbackInRuntime : public Component {};

class LocalizableView : public WithLocalizationCallbackInRuntime {
public:
    bool okWithoutLocalization = false;
    std::string localizationKey;
    Event<> Localized;
    bool localizeFont = true;
};

/// Marks a label whose font follows the language.
class LocalizableFontView : public Component {};

class LanguageButton : public WithLocalizationCallbackInRuntime {
public:
    Ref<Image> ico;
    Ref<Button> button;
    Ref<Node> selectedParent;  ///< Shown while this language is selected.
};

class SwitchLanguagesView : public Component {
public:
    Ref<LanguageButton> buttonPrefab;
};

}  // namespace VelmarTools
