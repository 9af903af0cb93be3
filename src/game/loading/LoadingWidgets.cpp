/*
 * Animates the round loading icon frame by frame, and shows or fades out the full-screen curtain.
 */
#include "game/loading/LoadingWidgets.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/loading/Loader.h"

namespace Brova {

void LoadingIcon::OnFrame() {
    if (!image) return;
    fillValue = PingPong(Time::time(), 1);
    // Turns only while the fill shrinks: falling through 0.75 gives 270 degrees, rising through it
    // gives 0.
    node().setLocalRotation(FromAngleZ(fillValue < lastFillValue ? fillValue * 360 : 0));
    image->fillAmount = fillValue;
    lastFillValue = fillValue;
}

void MainFaider::Show() {
    visible = true;
    // A fade still running would go on lowering the alpha that is restored next.
    Tweens::Kill(*_image);
    _image->color = _startColor;
    _image->node().SetActive(true);
}

void MainFaider::Hide() {
    if (LoaderAnim::instance) LoaderAnim::instance->Hide();
    // A second call leaves the running fade alone instead of restarting it.
    if (!std::exchange(visible, false)) return;
    Tweens::Kill(*_image);
    Tweens::Fade(*_image, 0, 1).OnComplete(*this, [this] { _image->node().SetActive(false); });
}

}  // namespace Brova
