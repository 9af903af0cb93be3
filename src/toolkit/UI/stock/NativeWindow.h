#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// A dialog that imitates the system's own. It stands outside the window container, so its
/// template brings a canvas; each showing makes a new one.
class NativeWindow : public Component {
public:
    Ref<Button> close;

    /// Copies the template of that name to the top of the scene. Throws `MissingObjectError` when
    /// there is no such dialog.
    static NativeWindow& Show(const std::string& path);

    virtual void Show();
    virtual void OnClosePressed() { Close(); }
    virtual void Close();
};

}  // namespace VelmarTools::UI
