/*
 * Draws the countdown as a bar, a clock and two-digit minutes and seconds.
 */
#include "game/levels/LevelTimerView.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Brova {

void LevelTimerClock::SetFillAmount(float fill) {
    const float passed = 1 - fill;
    fillImage->fillAmount = passed;
    // With 0.75 left, 0.25 has passed and the arrow stands at -90 degrees.
    arrow->setLocalEuler({0, 0, -360 * passed});  // Clockwise.
}

void LevelTimerView::OnUpdate(float progress, float secondsLeft, float totalSeconds) {
    progressImage->fillAmount = progress;
    maxSeconds = totalSeconds;
    setSeconds(secondsLeft);
}

void LevelTimerView::setSeconds(float value) {
    const int whole = TruncateToInt(value);
    // Blinks once a second: on at 12.7, off at 12.3.
    dots->node().SetActive(value - float(whole) > 0.5f);
    clock->SetFillAmount(Fill());
    // Text is rebuilt only when the whole second changes; 75.4 gives "01" and "15".
    if (whole != TruncateToInt(seconds)) {
        minutesText->setText(fmt::format("{:02}", whole / 60));
        secondsText->setText(fmt::format("{:02}", whole % 60));
    }
    seconds = value;
}

}  // namespace Brova
