/*
 * Updates labels, images and progress bars only through handles that still hold a target, so
 * callers can pass optional ones.
 */
#include "toolkit/scene/SafeSetters.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace VelmarTools::Utils {

void SetTextSafe(const Ref<Label>& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void SetSpriteSafe(const Ref<Image>& pic, std::shared_ptr<Sprite> sprite) {
    if (pic) pic->sprite = std::move(sprite);
}

void ShowProgressbar(int curr, int max, const Ref<Label>& label, const Ref<Image>& progressFill) {
    SetTextSafe(label, fmt::format("{0}/{1}", curr, max));
    if (!progressFill) return;
    const auto progress = static_cast<float>(curr);
    // Dividing as floats keeps the fraction: 3 of 4 gives 0.75. A maximum of 0 must not divide, so
    // 3 of 0 clamps to 1 and 0 of 0 stays 0.
    progressFill->fillAmount = max == 0 ? Clamp01(progress) : progress / static_cast<float>(max);
}

}  // namespace VelmarTools::Utils
