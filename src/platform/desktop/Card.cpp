/*
 * Opens and closes modal cards, and runs the timed kind until it closes itself.
 */
#include "platform/desktop/Card.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Platform {

void Card::OnCreate() {
    closeButton->onClick.Subscribe(*this, &Card::Close);
}

void Card::Open(Action onClosed) {
    onClosed_ = std::move(onClosed);
    node().SetActive(true);
    Scene::current().modal = node();
}

void Card::Close() {
    if (!isOpen()) return;
    node().SetActive(false);
    Scene::current().modal = nullptr;
    // The callback is taken out first, so it may open this card again and store a new one.
    if (const Action onClosed = std::exchange(onClosed_, nullptr)) onClosed();
}

void VideoCard::OnEnable() {
    // Reset on opening and not on closing, so that `ranToEnd` still answers for the finished
    // showing inside the close callback.
    played_ = 0;
    ShowProgress();
}

void VideoCard::OnFrame() {
    // The long frame after a stall or a stay in the background was not watched.
    constexpr float longestFrame = 0.25f;
    played_ += std::min(Time::realDeltaTime(), longestFrame);
    ShowProgress();
    if (ranToEnd()) Close();
}

void VideoCard::ShowProgress() {
    if (progress) progress->fillAmount = played_ / duration;
    if (countdown) countdown->setText(std::to_string(int(std::ceil(duration - played_))));
}

}  // namespace Platform
