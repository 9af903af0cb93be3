/*
 * Opens dialogs from named templates and turns a question with two buttons into a task that yields
 * a bool. Answer wires the buttons, then checks every frame whether the dialog still exists.
 */
#include "services/NativeWindows.h"

namespace VelmarTools {
namespace {

template <class T>
T& ShowFrom(const std::string& path) {
    return NativeWindow::Show(path).node().Get<T>();
}

}  // namespace

Task<bool> QuestionNativeWindow::Answer(Ref<QuestionNativeWindow> dialog, PerRun<bool>* success) {
    **success = false;
    dialog->okButton->onClick.Subscribe(*dialog, [dialog, success] {
        **success = true;
        dialog->Close();
    });
    // Cancel leaves the flag at the false set above, and so does a dialog that goes away without
    // either button.
    dialog->cancelButton->onClick.Subscribe(*dialog, &NativeWindow::Close);
    while (dialog) co_await EndOfFrame();
    // The dialog no longer exists at this point, so the answer has to live outside it.
    co_return **success;
}

RateAppNativeWindow& RateAppNativeWindow::ShowDialog() {
    return ShowFrom<RateAppNativeWindow>("RateAppNativeWindow");
}

Task<bool> PushNotifications::AskPermissionNativeWindow::ShowDialog() {
    return Answer(ShowFrom<AskPermissionNativeWindow>("AskPermissionNativeWindow"), &success);
}

Task<bool> Share::ShareNativeWindow::Show(std::string title, std::string text) {
    auto& dialog = ShowFrom<ShareNativeWindow>("ShareNativeWindow");
    dialog.title->setText(std::move(title));
    dialog.text->setText(std::move(text));
    return Answer(dialog, &success);
}

}  // namespace VelmarTools
