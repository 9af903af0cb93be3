#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "game/levels/BrovaLevelView.h"
#include "game/levels/LevelType.h"

namespace Engine {
class MeshRenderer;
class OutlineEffect;
class Renderer;
class WorldText;
struct Mesh;
}  // namespace Engine

namespace Sewing {
class UISpark;
}

namespace Brova::Closet {

class ToysClosetStar;
struct ClosetLevel;

/// A level's place on a shelf: a question mark, a lock or a gift until the level is won, and from
/// then on a miniature of its toy. A `Collider3D` on its node takes the taps.
class ToysClosetToy : public Component {
public:
    static constexpr int maxStars = 3;

    /// One node of the copied toy.
    struct ToyObject {
        std::string name;
        Vec3 localPosition{0};
        Quat localRotation = noRotation;
        Vec3 localScale{1};
        std::shared_ptr<Mesh> mesh;  ///< Null for a node that only holds others.
        Material originMaterial;
        float originDepth = 0;
        Ref<MeshRenderer> meshRenderer;
        std::vector<ToyObject> children;
    };

    Ref<Node> toyContainer;
    /// For a miniature of fewer than three stars; each mesh keeps its own main texture.
    Material incompleteMaterial;
    Vec2 maxSize{1, 1};  ///< The box that the miniature is fitted into.
    /// The sorting order of the miniature's backmost mesh; the others follow one by one.
    int miniatureOrder = 0;
    /// Gives a scratch copy of a level's toy the look that it has once it is sewn. Optional.
    std::function<void(Node& toy)> showMended;

    Ref<Node> _lockedParent;
    Ref<Node> questionModel;
    Ref<Node> lockModel;
    Ref<Node> giftModel;
    Ref<Node> adIcon;
    Ref<Node> _playButton;  ///< Optional.
    Ref<WorldText> levelNumber;
    Ref<UISpark> uiSpark;
    Ref<Node> _starsParent;
    std::array<Ref<ToysClosetStar>, maxStars> stars;
    float starsInterval = 0.3f;

    // The three steps in which a new miniature pops up.
    float bounce1Duration = 0.5f, bounce2Duration = 0.5f, bounce3Duration = 0.5f;
    float bounce1Scale = 0.5f, bounce2Scale = 0.5f, bounce3Scale = 0.5f;
    Ease bounce1Ease = Ease::InCubic, bounce2Ease = Ease::InCubic, bounce3Ease = Ease::InCubic;

    float shakeDuration = 1;
    float shakeStrength = 1;  ///< Degrees.
    float shakeVibrato = 1;   ///< Swings a second.
    float shakeRandom = 1;    ///< Degrees by which the axis may stray from the line of sight.
    bool shakeFadeOut = false;

    Ref<BrovaLevelView> levelView;
    int toyIndex = 0;
    bool IsLocked = false;
    int StarsCount = 0;
    Bounds bounds;  ///< Of the toy, at its size in the level.

    bool IsBonus() const { return levelType_ != LevelType::Regular; }
    bool isPlayed() const { return StarsCount > 0; }
    /// Unplayed and not locked.
    bool isOpen() const { return !isPlayed() && !IsLocked; }
    /// Counts up to the first star that has not landed.
    int litStars() const;

    /// The key under which the toy is saved.
    int GetHashCode() const { return GetHashCode(*levelView); }
    static int GetHashCode(const BrovaLevelView& level);

    void Init(const ClosetLevel& level, int index, bool isLocked, int starsCount);
    /// A gift or a locked toy costs a video.
    void ToyClick();
    /// Unless `forced`, does nothing while the camera is locked.
    void Play(bool forced, bool isManual);

    /// The look of an unplayed toy.
    void Lock();
    /// Makes a locked toy playable.
    void ShowQuestion();
    /// The look of a played toy. The miniature stays tiny until a call with `animate`.
    void Unlock(bool animate, Action onDone = {});
    void UpdateStars(int count, bool forced, Action onDone = {});
    void SetupMaterial(int starsCount);
    void ShowOutline(bool show);
    void ShakeGift();

private:
    void ShowCover();
    void ShowShelved();
    void InstantiateToy();

    LevelType levelType_ = LevelType::Regular;
    int _lastStarsCount = -1;
    ToyObject toyObject;
    bool isToyInstantiated = false;
    Ref<OutlineEffect> _outline;
    std::vector<Ref<Renderer>> outlineRenderers;
    Tween outlineTween;
};

}  // namespace Brova::Closet
