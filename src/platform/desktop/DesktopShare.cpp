/*
 * Offers a text on a card and reports whether the player copied it. The result is given when the
 * card closes, or at once when no card can be shown.
 */
#include "platform/desktop/DesktopShare.h"

#include "engine/host/Device.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Platform {

void ShareCard::OnCreate() {
    Card::OnCreate();
    copyButton->onClick.Subscribe(*this, &ShareCard::Copy);
}

void ShareCard::Offer(const ShareRequest& request) {
    title->setText(request.title.value_or(""));
    title->node().SetActive(request.title.has_value());
    text->setText(request.text);
    // The card is used again, so an earlier copy must not count for this request.
    copied_ = false;
    // `copied_` is read when the card closes, not when it opens.
    Open([this, onResult = request.onResult] {
        if (onResult) onResult(copied_ ? ShareResult::Shared : ShareResult::NotShared);
    });
}

void ShareCard::Copy() {
    Device::setClipboard(text->text());
    // Set before `Close`, as the closing callback reads it.
    copied_ = true;
    Close();
}

void DesktopShare::Open(ShareRequest request) {
    if (card_ && !Scene::current().modal) return card_->Offer(request);
    if (request.onResult) request.onResult(ShareResult::NotShared);
}

}  // namespace Platform
