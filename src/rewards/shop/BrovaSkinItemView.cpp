/*
 * Shows one skin of the shop. Init takes the config, setters record state and mark the cell only
 * on a real change, and UpdateView then redraws it in one go. The last shown selection and
 * ownership are kept apart from the current ones, so that effects play on a change and not on each
 * redraw. A thread with a preview rig replaces its icon with the rig's texture or a graphic drawn
 * in place.
 */
#include "rewards/shop/BrovaSkinItemView.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rewards/shop/LineIconRenderer.h"
#include "rewards/shop/LinePreviewGraphic.h"
#include "rewards/shop/LineSkinIconMaker.h"
#include "rewards/skins/BrovaSkinController.h"
#include "toolkit/numbers/NumberTexts.h"

namespace Brova {
namespace {

/// Shows the image while its colour goes there and back.
void Flash(Image& image, Color from, Color to, float seconds) {
    // An older flash would go on writing the colour and hide the image too early.
    Tweens::Kill(image);
    image.color = from;
    image.node().SetActive(true);
    // Two loops make the whole flash last twice the given seconds.
    Tweens::Field(image, &Image::color, to, seconds)
        .SetLoops(2, LoopMode::Yoyo)
        .OnComplete(image, [&image] { image.node().SetActive(false); });
}

}  // namespace

void BrovaSkinItemView::OnCreate() {
    _button->onClick.Subscribe(*this, &BrovaSkinItemView::OnButtonPressed);
}

void BrovaSkinItemView::OnDisable() {
    // The burst plays when its node is switched on, so the node has to be off before the next one.
    _particleSystem->node().SetActive(false);
}

void BrovaSkinItemView::Init(SkinConfig config) {
    _config = std::move(config);
    id = _config->id;
    _image->sprite = _config->ico;
    _priceText->setText(ForAd() ? "0" : Utils::ToStringWithSuffixes(_config->price));
    // Both are set alike, so a skin owned from the start does not set off the burst. The mark
    // below makes the first UpdateView draw the cell even if no setter changes anything.
    _lastOwned = _owned = Controller()->IsOwned(id);
    _valuesChanged = true;
}

bool BrovaSkinItemView::ForAd() const {
    return Controller()->IsForAd(id);
}

void BrovaSkinItemView::OnButtonPressed() {
    // Raised before the check, so that state set by a listener, such as a purchase, already counts
    // when the flash is decided.
    ButtonPressed.Raise(id);
    if (_enoughMoney || _owned) return;
    Flash(*_noMoneyTweenOverlay, {1, 0.5f, 0.3f, 0}, {1, 0.3f, 0.2f, 0.7f}, 0.2f);
}

void BrovaSkinItemView::UpdateView() {
    if (!_valuesChanged) return;
    const bool onOffer = !_owned && !_locked;
    _lockedParent->SetActive(_locked);
    _forAdParent->SetActive(onOffer && ForAd());
    if (_unboughtParent) _unboughtParent->SetActive(onOffer && !ForAd());
    _uniqueParent->SetActive(onOffer && IsUnique() && !_active && !_selected);
    _activatedParent->SetActive(_active && !_locked);
    _noMoneyParent->SetActive(!_enoughMoney);
    // Being active wins over the rest; the unaffordable colour is left for a skin that is neither
    // owned nor within reach.
    _bgImage->color = _active                  ? _activeBgColor
                      : _owned || _enoughMoney ? _inactiveBgColor
                                               : _unboughtColor;
    if (std::exchange(_lastOwned, _owned) != _owned) _particleSystem->node().SetActive(true);
    TryAnimateSelection();
    _valuesChanged = false;
}

void BrovaSkinItemView::TryAnimateSelection() {
    if (std::exchange(_lastSelected, _selected) == _selected) return;
    Tweens::Kill(node());
    // Starts from the full opposite size, even when the last tween was cut short: with a scale of
    // 1.1, selecting runs 1 to 1.1.
    node().setLocalScale(_selected ? 1 : _selectionScale);
    Tweens::Scale(node(), _selected ? _selectionScale : 1, 0.2f);
}

void BrovaSkinItemView::PlayAvailableEffect() {
    // Only the alpha changes, so the overlay keeps the tint it was given.
    Color clear = _becameAvailable->color;
    Color opaque = clear;
    clear.a = 0;
    opaque.a = 1;
    Flash(*_becameAvailable, clear, opaque, 1);
}

void BrovaLineItemView::Init(SkinConfig config) {
    BrovaSkinItemView::Init(config);
    // The cast to a reference throws when the config is not one for a thread.
    const auto& thread = dynamic_cast<const BrovaLineSkinViewConfig&>(*config);
    if (!thread.iconRenderer) return;
    _image->sprite = nullptr;
    LineIconRenderer& rig = LineSkinIconMaker::instance->InitLineIcon(*thread.iconRenderer);
    _image->texture = rig.texture;
    if (rig.texture) return;
    // A rig without a texture moves and is drawn by a graphic on the same node, which takes over
    // the disabled image's colour and raycast setting.
    _image->setEnabled(false);
    auto& preview = _image->node().Add<LinePreviewGraphic>();
    preview.color = _image->color;
    preview.raycastTarget = _image->raycastTarget;
    preview.Show(rig);
}

}  // namespace Brova
