#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "toolkit/settings/SettingsScriptable.h"

namespace Engine {
class ClipPlayer;
class Image;
struct AnimationClip;
}  // namespace Engine

namespace VelmarTools {

struct TouchSettings : SettingsScriptable<TouchSettings> {
    // Paths of sprites; an empty one leaves the marker's own.
    std::string picNormal;
    std::string picPressed;
    bool okIfNoPics = false;
};

/// The marker under one touch. Its player, its clips and its images may all be left empty.
class TouchView : public Component {
public:
    Ref<ClipPlayer> anim;
    std::shared_ptr<AnimationClip> appear;
    std::shared_ptr<AnimationClip> disappear;
    std::shared_ptr<AnimationClip> idle;
    Ref<Image> picPressed;
    Ref<Image> picNotPressed;
    bool isTapping = false;  ///< Plays `idle` whenever nothing else plays.

    void Appear();
    /// Plays `disappear` in real time, then goes back to the pool of `TouchesView`.
    Task<> Disappear();

    Vec2 screenPos() const { return _screenPos; }
    void setScreenPos(Vec2 screenPos);
    void setTargetWorldPos(Vec3 worldPos);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Play(const std::shared_ptr<AnimationClip>& clip);

    Vec2 _screenPos{};
};

}  // namespace VelmarTools
