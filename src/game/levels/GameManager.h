#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "game/Prelude.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class Camera;
}

namespace Brova {

class BrovaLevelsController;
class LevelTimer;

/// On the root of every level: it connects the sewing to the flow of the game, and turns the stars
/// into a win or a loss.
class GameManager : public BehaviourHasInstance<GameManager> {
public:
    /// The index that the level before this one was shown with.
    static inline PerRun<int> LastLevelIndex{-1};
    /// The countdown of this bonus level was lifted by a video.
    static inline PerRun<bool> bonusLevelRvWatched;
    /// Cleared by the chooser's window.
    static inline PerRun<bool> InGame;

    Ref<Engine::Camera> camera;
    int starsCount = 0;
    bool skipUsed = false;
    int difficulity = 0;  ///< 0 to 3: easy, medium, hard, expert.
    /// False for a restart, and for the regular level that follows a bonus level.
    bool levelChanged = false;
    Ref<LevelTimer> levelTimer;
    float startTime = 0;  ///< Game seconds.

    Event<> PlayPressed;
    Event<> WinSequenceStarted;

    static BrovaLevelsController& LevelsController();
    static int LevelIndex();
    static float SkipLevelDelay();
    Ref<Engine::Camera> Camera() const { return camera; }
    /// The name of the level's template.
    std::string LevelName() const;

    void OnPlay();
    void BeginLevel();
    void Restart();
    static void Pause();
    static void UnPause();

    void SetStarsByTornParts(int tornParts);
    void IncStars() { ++starsCount; }
    /// The last stitch is done; the result follows after the level's win delay.
    void LevelCompleted();
    /// No stars lose, even with `forceWin`.
    void DoLoseOrWin(bool forceWin = false, bool forceLose = false);
    void DoWin();
    void DoLose();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowLevelName();
    void StartOffers();
    Task<> OfferSkip();
    Task<> OfferHints();
    void StopOffersAndTimer();
    void OnWinSequenceStarted();
    void PostLevelTime();

    void TryStartTimer();
    void OnBonusTimeOut();
    void OnBonusInterruptionClosed();
    void OnRegularTimeOut();
    void OnTimeIsUpClosed();
    void RemoveTimer();
    static void DoRestart();

    Task<> skipLevelRoutine;
    Task<> pupupHintRoutine;
    std::optional<float> completedAfter_;  // Game seconds from the start to the last stitch.
};

}  // namespace Brova
