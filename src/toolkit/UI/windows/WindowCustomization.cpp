/*
 * Swaps a label's font or an image's sprite for the asset at a path, and leaves the target as it
 * was when nothing can be applied.
 */
#include "toolkit/UI/windows/WindowCustomization.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace VelmarTools::UI {

void WindowCustomization::SetFont(const Ref<Label>& label, const std::string& font) {
    if (!label || font.empty()) return;
    // Checked before the load, so a missing path keeps the label's current font.
    if (!Resources::Find(font)) return Log::Warning("There is no font \"{}\"", font);
    label->style.font = Font::Load(font);
}

void WindowCustomization::SetPic(const Ref<Image>& image, const std::string& picture) {
    if (!image || picture.empty()) return;
    auto sprite = TryLoadSprite(picture);
    if (!sprite) return Log::Warning("There is no picture \"{}\"", picture);
    image->sprite = std::move(sprite);
}

}  // namespace VelmarTools::UI
