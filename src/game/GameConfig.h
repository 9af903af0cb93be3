#pragma once

#include "game/Prelude.h"
#include "sewing/undo/UndoType.h"
#include "toolkit/settings/BalanceSettings.h"

namespace Brova {

class SewingAutotightButton;

/// The game's switches, prices and tuning values; times are in seconds. The balance file lists the
/// fields by name and in this order, so those that nothing reads stay too.
class GameConfig : public BalanceSettingsOf<GameConfig> {
public:
    // Thread and holes.
    float holesHighlightDelay = 0;        ///< Before a partner hole starts to pulse.
    float holesFingerHighlightDelay = 8;  ///< Before the guide points at a partner hole.
    bool useSmoothLine = false;
    int smoothValue = 5;           ///< Spline points per rope segment.
    float tightMult = 1;           ///< Tightening per unit of thread fed out.
    bool tightByPriority = false;  ///< A right stitch wins over a wrong one at a shared hole.
    bool buttonTighting = false;   ///< The toggle pulls the thread instead of the finger.
    Ref<SewingAutotightButton> tightButton;
    bool autoTighting = false;
    bool autoTightAtTheEnd = false;  ///< Pull once every hole is taken.
    float autotightingDelay = 1.1f;
    bool useHoleActualSize = false;
    float holeMagnetDistance = 1;  ///< World units within which a hole is captured.
    int threadHead = 0;            ///< The head model shown, from 1; 0 is none.
    float threadHeadSize = 1;
    float holeDestinationToStar = 0.4f;
    bool needleVisible = false;  ///< The tip is a needle to push through each hole.
    bool needleSmoothRotate = false;
    float needleSize = 1;

    // The early end.
    float dirtyWinTimer = 3;           ///< How long an early end must hold.
    float toyPartMoveThreshold = 2;    ///< Thousandths of a unit per physics step.
    float toyPartRotateThreshold = 2;  ///< Thousandths of a degree per physics step.
    bool showDebugDirtyWin = false;

    // Chooser, closet and connection.
    bool useClientLevelSystem = false;  ///< The three-level chooser.
    int closetOpenedFloors = 2;
    bool checkInternet = true;
    int checkInternetLevel = 3;  ///< Failed pings are forgiven up to this level index.
    bool ignoreAds = false;
    bool showMidLevelInterstitials = false;

    // Undo, restart, skip and hints.
    UndoType undoType = UndoType::UNDO_FSeach3Undo;
    bool showUndo = true;
    int undoPrice = 50;
    int undoPerLevelCount = 3;
    int undoForRvCount = 5;
    int restartPrice = 0;  ///< 0 or less: an interstitial instead.
    int showSkipLevelAfterSeconds = 30;
    int startHintsCount = 3;
    bool showHints = true;
    int hintPrice = -1;  ///< 0 or less: hints are counted, not paid for.
    bool useHintOnSkip = false;
    bool useCometInHints = true;
    bool popupHints = true;  ///< A timed offer in place of the hint button.
    int popupHintStartDelay = 10;
    int popupHintInterval = 15;
    int popupHintDuration = 5;

    // Stars.
    bool hidestars = true;
    bool twoStarsMode = false;
    bool winStarsByTornParts = true;
    bool canGet0Stars = true;
    bool useOutlinesOnWinLose = false;

    // Modes and experiments.
    bool offerBonusLevel = true;
    bool tutorialMoveFromTouch = false;
    bool useSkinsShop = false;
    bool easierLevelsAB3 = true;
    bool earlyEasyLevelsAb5 = false;
    bool sewChainTighting = true;
    bool showBonusBorders = true;
    int debugTimerSeconds = 60;  ///< Above 0, replaces every level timer's duration.
    float simpleTutorialDelay = 5;
    bool chainsCamAlwaysZoomed = false;
    bool useLeaderboards = false;
    bool remoteConfigEnabled = true;

    // The remote settings overwrite nearly all from here on.
    int showAdsAfterLevel = 3;  ///< A level index, as are the other `...Level` values.
    int showBannerAfterLevel = 3;
    bool fsBeforeWinScreen = true;
    float noThanksDelay = 1;
    bool FsOnWindowClose = false;  ///< An interstitial when certain windows close.
    bool showAdIconOnUndo = false;
    float lineWidth = 1;
    float lineSpeed = 1;
    bool brainlessMode = false;  ///< Numbered holes on regular levels.
    bool useLevelTimer = false;
    int showSpecialPeriod = 4;       ///< Levels between bonus offers.
    bool varnekBonusSystem = false;  ///< Bonus levels come by timed interruption.
    int bonusLevelInterruptionTime = 18;
    bool showSimpleTutorialOnBonusLevels = true;
    bool showHueOffer = false;
    int showHueOfferLevel = 3;
    float closeTimer = 7;  ///< How long the colour offer stays.
    bool hueRepeatLevels = false;
    bool hueButtonRV = true;
    bool showRoulette = false;
    int showRouletteLevel = 2;
    bool useQuests = false;
    bool useGiftSkinProgress = false;
    int showGiftProgressAfterLevel = 3;
    bool showNoTouchFs = false;
    float noTouchFsDelay = 30;
    float holeSizeMult = 1;

    /// Enters the config, and `UndoType`, in the type registry.
    static void RegisterType();

protected:
    void OnFrame() override;
};

}  // namespace Brova
