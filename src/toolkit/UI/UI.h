#pragma once

#include "engine/ui/EventSystem.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// The press gate: switches all presses off, or off for a few frames, by disabling the event
/// system. Spell it `VelmarTools::UI::UI`, as it shares its namespace's name.
class UI : public Component {
public:
    static constexpr int FramesDelay = 3;

    static void EnsureInited();
    static void DelayPressing(int frames = FramesDelay);
    static bool pressEnabled();
    static void setPressEnabled(bool value);

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    static inline Ref<UI> instance;
    static inline Ref<EventSystem> eventSystem;
};

}  // namespace VelmarTools::UI
