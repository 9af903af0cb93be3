#pragma once

#include "debug/Prelude.h"
#include "engine/input/Input.h"
#include "toolkit/root/BehaviourHasInstance.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace VelmarTools::DebugTools {

class DebugSettings : public SettingsScriptable<DebugSettings> {
public:
    /// A factor on the game's speed.
    float timeSpeed() const { return timeSpeed_; }
    void setTimeSpeed(float speed);

    bool inRepository() const override { return false; }

private:
    float timeSpeed_ = 1;
};

/// The play and pause buttons over the game. A Release build never shows them.
class PlayPauseView : public BehaviourHasInstance<PlayPauseView> {
public:
    Ref<Node> parent;
    Ref<Node> playParent;
    Ref<Node> pauseParent;

    static bool ShownInDebug();
    static void setShownInDebug(bool shown);
    static bool shouldBeShown();

    void OnPlayPressed();
    void OnPausePressed();

protected:
    void OnCreate() override;
    void OnFrame() override;
};

/// A development key that pauses and resumes the game.
class DebugStopTime : public Component {
public:
    Key button = Key::Space;

protected:
    void OnFrame() override;
};

}  // namespace VelmarTools::DebugTools
