/*
 * Creates a dialog from a named template, connects its close button, and destroys the whole node
 * on closing.
 */
#include "toolkit/UI/stock/NativeWindow.h"

#include "engine/assets/Templates.h"

namespace VelmarTools::UI {

NativeWindow& NativeWindow::Show(const std::string& path) {
    const Ref<Node> original = Templates::Load(path);
    // Checked before anything is instantiated, so a wrong name leaves the scene unchanged.
    if (!original) throw MissingObjectError("There is no dialog template \"" + path + '"');
    NativeWindow& dialog = Instantiate(original->Get<NativeWindow>());
    dialog.Show();
    return dialog;
}

void NativeWindow::Show() {
    if (close) close->onClick.Subscribe(*this, &NativeWindow::OnClosePressed);
}

void NativeWindow::Close() {
    Destroy(node());
}

}  // namespace VelmarTools::UI
