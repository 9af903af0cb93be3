#pragma once

#include "toolkit/root/BehaviourHasInstance.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace Engine {
class Animator;
class Label;
class RectTransform;
}  // namespace Engine

/// The parts of a scene that a game's tutorial works with. They hold data only.
namespace VelmarTools::ECSGame::Tutorial {

class Highlighter : public BehaviourHasInstance<Highlighter> {
public:
    Ref<Label> helpText;
    Ref<RectTransform> dimMaskRect;
    Vec2 margin{0};
};

class TutorialButton : public Component {
public:
    bool showTouch = false;
    Vec3 touchShift{0};
};

class TutorialAssistantView : public BehaviourHasInstance<TutorialAssistantView> {
public:
    Ref<Label> textLabel;
    Ref<Node> parent;
    Ref<Animator> anim;
    Ref<Node> canCloseParent;
    float letterDelay = 0.1f;  ///< Seconds.
    Ref<TutorialButton> tutorialButton;
};

struct TutorialSettings : SettingsScriptable<TutorialSettings> {
    bool enabledByDefaultInDevelop = true;
};

}  // namespace VelmarTools::ECSGame::Tutorial
