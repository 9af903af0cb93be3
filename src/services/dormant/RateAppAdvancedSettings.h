/*
 * Describes two windows and the timing of a prompt. Each window has an empty class of its own,
 * used as the template argument that ties its settings to it, and RateAppAdvancedSettings gathers
 * both settings with the delays and the number of attempts.
 */
#pragma once

#include "toolkit/UI/windows/Window.h"
#include "toolkit/UI/windows/WindowPrefabSettings.h"
#include "toolkit/settings/SettingsScriptable.h"

// The toolkit's rating flow in several steps. This game has a prompt of its own.

namespace VelmarTools {

class DoYouLikeOurGameWindow : public Window {};
class MessageToDevelopersWindow : public Window {};

template <class T>
struct RateAppWindowPrefabSettings : WindowPrefabSettings<T> {
    virtual std::string windowName() const = 0;
    // The path follows from the name that the derived settings return, such as
    // "RateApp/Editor/DoYouLikeOurGameWindow". Renaming a window there therefore moves its default
    // path too.
    std::string defaultPath() const override { return "RateApp/Editor/" + windowName(); }
};

struct DoYouLikeOurGameSettings : RateAppWindowPrefabSettings<DoYouLikeOurGameWindow> {
    std::string title() const override { return "do you like our game"; }
    std::string windowName() const override { return "DoYouLikeOurGameWindow"; }
};

struct MessageToDevelopersSettings : RateAppWindowPrefabSettings<MessageToDevelopersWindow> {
    std::string title() const override { return "message to devs"; }
    std::string windowName() const override { return "MessageToDevelopersWindow"; }
};

struct RateAppAdvancedSettings : SettingsScriptable<RateAppAdvancedSettings> {
    DoYouLikeOurGameSettings doYouLikeWindow;
    MessageToDevelopersSettings messageToDevelopersWindow;
    float startDelay = 300;  ///< Seconds, as is the next.
    // One day, 24 * 3600, against five minutes for startDelay.
    float nextDelay = 86400;
    int attempts = 3;
};

}  // namespace VelmarTools
