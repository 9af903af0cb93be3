/*
 * Keeps a frame count and two conditions for presses, and writes their combined result to the
 * event system in each frame. A change therefore reaches the event system at the component's next
 * frame.
 */
#include "toolkit/UI/UI.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Node.h"

namespace VelmarTools::UI {
namespace {

PerRun<int> currFrame;
PerRun<int> minPressingFrame;
PerRun<bool> _pressEnabled{true};

}  // namespace

void UI::EnsureInited() {
    if (!instance) Node::Create("UI").Add<UI>();
}

void UI::DelayPressing(int frames) {
    // Called at frame 10 with 3, this blocks presses until the count reaches 13.
    EnsureInited();
    *minPressingFrame = *currFrame + frames;
}

bool UI::pressEnabled() {
    return *currFrame >= *minPressingFrame && *_pressEnabled;
}

void UI::setPressEnabled(bool value) {
    if (std::exchange(*_pressEnabled, value) != value) EnsureInited();
}

void UI::OnFrame() {
    ++*currFrame;
    if (!eventSystem) eventSystem = EventSystem::current();
    if (eventSystem) eventSystem->setEnabled(pressEnabled());
}

}  // namespace VelmarTools::UI
