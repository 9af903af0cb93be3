/*
 * Ties a skin target to a skin controller at the first frame, applies the current skin and then
 * passes on later activations until destruction.
 */
#include "toolkit/skins/CharacterSkinSetter.h"

namespace DiZador {

void CharacterSkinSetter::SetSkin(std::int64_t id) {
    if (skinSettable_) skinSettable_->SetSkin(id);
}

void CharacterSkinSetter::OnFirstFrame() {
    auto* source = dynamic_cast<ISkinController*>(controller());
    auto* target = dynamic_cast<ISkinSettable*>(skin.get());
    if (!source || !target) return;

    skinController_ = source;
    // Must be set before SetSkin, which does nothing without it.
    skinSettable_ = target;
    SetSkin(source->GetSkinId());
    source->Subscribe(*this, [this](std::int64_t id) { SetSkin(id); });
}

void CharacterSkinSetter::OnDestroy() {
    if (skinController_) skinController_->Unsubscribe(*this);
}

}  // namespace DiZador
