#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/chooser/ChooserComponents.h"

namespace Brova {

/// A level that the chooser can offer.
struct DraftLevel {
    int32_t levelIndex = 0;  ///< In the list of its type.
    int32_t reward = 0;      ///< The figure on its frame.
    std::string name;
    int32_t hashcode = 0;
    std::string description = "Play level";
    bool isBonus = false;
    std::shared_ptr<Sprite> preview;
    /// It was completed in an earlier run, and only makes up the numbers.
    bool isReplay = false;
};

/// One frame of the chooser's carousel.
class ClientLevelSystemFrameLinker : public Component {
public:
    Ref<Image> preview;
    Ref<InputGroup> canvasGroup;
    Ref<Image> frame;
    Ref<Label> rewardText;

    void ShowLevel(const DraftLevel& level);
};

/// Replaces the fixed level order with a carousel of two regular levels and a bonus level, of which
/// the player plays the centred one.
class ClientLevelSystem : public Component {
public:
    static constexpr int offerSize = 3;
    static inline Ref<ClientLevelSystem> instance;

    Ref<Camera> camera;
    /// Left, centre and right. The places are the frames' siblings, and share their anchors.
    std::array<Ref<Node>, 3> gameContainers;
    std::array<Ref<ClientLevelSystemFrameLinker>, 3> gamePreviews;
    std::vector<std::shared_ptr<Sprite>> levelPreviews;  ///< Named like their levels.
    Ref<Label> rewardText;
    Ref<Button> nextButton;
    Ref<Button> playButton;
    Ref<Image> adIcon;  ///< Shown while the centred level costs a video.

    float moveDuration = 1;
    Ease moveEase = Ease::OutCubic;
    float appearDuration = 1;
    Ease disappearEase = Ease::OutCubic;
    Ease appearEase = Ease::OutCubic;
    float scaleIn = 1;
    float scaleInDuration = 1;
    Ease scaleInEase = Ease::OutCubic;
    float scaleInAppearDuration = 1.5f;
    Ease scaleInAppearEase = Ease::OutCubic;

    /// True until the first `Hide`; showing it again does not set it.
    bool Visible = true;
    std::deque<DraftLevel> levels;
    std::deque<DraftLevel> bonusLevels;
    std::vector<DraftLevel> activeLevels;
    std::vector<LevelInfo> completedLevels;
    int activeLevelIndex = 0;
    bool isSwitching = false;
    bool isLoading = false;
    Vec3 savedPos{0};
    Vec3 savedScale{1};

    /// Starts the chooser from the saved record when it is switched on, and hides it otherwise.
    /// A new player is spared the first choice.
    void UpdateState();
    void Init();
    void Show(bool firstShow, bool refill);
    void Hide();

    void NextButtonClick();
    /// With `isFirst`, the loading screen is still up and waits for the level.
    void PlayButtonClick(bool isFirst);
    void Play(bool isFirst);
    void RestartLevel();
    /// Records the centred level, whatever the arguments say.
    void LevelComplete(const std::string& levelName, int levelIndex, int starsCount);

    int CompletedLevelsCount() const { return int(completedLevels.size()); }
    /// Null when there is none.
    std::shared_ptr<Sprite> FindPreview(std::string_view name) const;
    /// Zooms into the centre frame while it fades.
    void ScaleIn(Action onComplete);

protected:
    void OnCreate() override { instance = this; }
    void OnFrame() override;

private:
    const DraftLevel& centredLevel() const { return activeLevels.at(activeLevelIndex); }

    void InitLevels();
    void RefillLevels();
    void OfferOne(bool bonus);
    std::deque<DraftLevel>& PoolOf(const DraftLevel& level);
    void ReturnOffer();

    void ShowCentredLevel();
    void NextLevel();
    void FadeAdIcon(bool show);
    void SetAdIconActive(bool active);

    std::deque<DraftLevel> replays_;
    bool offerReturned_ = false;  ///< The offered levels are in their pools as well.
    bool buttonsBound_ = false;
};

}  // namespace Brova
