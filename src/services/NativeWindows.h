#pragma once

#include <string>

#include "engine/core/PerRun.h"
#include "engine/ui/Label.h"
#include "toolkit/UI/stock/NativeWindow.h"

// Imitations of the system's dialogs, for trying a flow where the real service is missing. Each is
// shown from the template that has its class's name.

namespace VelmarTools {

/// Closes with OK or with cancel.
class QuestionNativeWindow : public NativeWindow {
public:
    Ref<Button> okButton;
    Ref<Button> cancelButton;

protected:
    /// Finishes, with the flag that OK sets, once the dialog is gone.
    static Task<bool> Answer(Ref<QuestionNativeWindow> dialog, PerRun<bool>* success);
};

class RateAppNativeWindow : public NativeWindow {
public:
    /// A static cannot share the name of the virtual `Show()`.
    static RateAppNativeWindow& ShowDialog();
};

namespace PushNotifications {

class AskPermissionNativeWindow : public QuestionNativeWindow {
public:
    static inline PerRun<bool> success;

    static Task<bool> ShowDialog();
};

}  // namespace PushNotifications

namespace Share {

class ShareNativeWindow : public QuestionNativeWindow {
public:
    static inline PerRun<bool> success;

    Ref<Label> title;
    Ref<Label> text;

    using NativeWindow::Show;
    static Task<bool> Show(std::string title, std::string text);
};

}  // namespace Share

namespace Ads {

class InterstitialNativeWindow : public NativeWindow {};
class VideoAdNativeWindow : public NativeWindow {};
class RewardedNativeWindow : public NativeWindow {};

}  // namespace Ads
}  // namespace VelmarTools
