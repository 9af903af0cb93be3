#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Skins a window once, when it is created.
class WindowCustomization : public Component {
public:
    virtual void Customize() = 0;

    /// Fonts and pictures are named by their asset paths. An empty path or target is skipped, and
    /// so is a missing asset, with a warning.
    static void SetFont(const Ref<Label>& label, const std::string& font);
    static void SetPic(const Ref<Image>& image, const std::string& picture);

protected:
    void OnCreate() override { Customize(); }
};

}  // namespace VelmarTools::UI
