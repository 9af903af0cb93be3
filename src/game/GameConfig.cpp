/*
 * Enters the config in the type registry, and on each frame brings the tightening button into line
 * with its switch. `RegisterType` pairs the text name of a setting with the member that holds it,
 * so that data which knows only names can reach the C++ fields. It touches no config object and
 * has to run before anything looks the type up by name. `OnFrame` works on a live config: it
 * compares `buttonTighting` with the state the button reports and acts only on a difference, so
 * code that changes the flag need not know about the button.
 */
#include "game/GameConfig.h"

#include "engine/types/TypeBuilder.h"
#include "sewing/hints/SewingAutotightButton.h"

namespace Brova {

// Polls the flag instead of reacting to a setter, because `buttonTighting` is a plain public field
// that can be written directly or through the registry. A change therefore reaches the button on
// the next frame this runs, not at the moment of the write.
void GameConfig::OnFrame() {
    // The null test must come first, since the config can exist without a button. The comparison
    // keeps `Enable` and `Disable` from being called on every frame: with the flag true and
    // `IsEnabled` false the code goes on to `Enable`, and once `IsEnabled` reads true the
    // following frames return here.
    if (!tightButton || tightButton->IsEnabled == buttonTighting) return;
    // The two values are known to differ at this point, so the flag alone decides the direction.
    if (buttonTighting) {
        tightButton->Enable();
    } else {
        tightButton->Disable();
    }
}

// Static, because it describes the type and needs no instance. The starting values are not given
// here; they are the member initialisers in the header, which hold for any setting that is not
// overwritten.
void GameConfig::RegisterType() {
    // Entered ahead of the class, whose `undoType` field is of this enum. The enumerators are
    // known to the registry by these strings, so a new one needs its own pair here as well as its
    // place in the enum.
    RegisterEnum<UndoType>("Sewing.UndoType",
                           {{"UNDO_FSeach3Undo", UndoType::UNDO_FSeach3Undo},
                            {"UNDO_3UndoPerLevel", UndoType::UNDO_3UndoPerLevel}});
    // The base is entered as `BalanceSettings`, not as the `BalanceSettingsOf` template that the
    // class names as its parent. In each entry the compiler checks the member pointer but not the
    // string: renaming a member breaks the build here, while changing a string compiles and
    // silently loses the match with the data. A new setting needs an entry at the same position as
    // in the header. `tightButton` is left out on purpose of the list's kind: it refers to a live
    // object and is no setting.
    RegisterClass<GameConfig>("Brova.GameConfig")
        .Extends<BalanceSettings>()
        .Field("holesHighlightDelay", &GameConfig::holesHighlightDelay)
        .Field("holesFingerHighlightDelay", &GameConfig::holesFingerHighlightDelay)
        .Field("useSmoothLine", &GameConfig::useSmoothLine)
        .Field("smoothValue", &GameConfig::smoothValue)
        .Field("tightMult", &GameConfig::tightMult)
        .Field("tightByPriority", &GameConfig::tightByPriority)
        .Field("buttonTighting", &GameConfig::buttonTighting)
        .Field("autoTighting", &GameConfig::autoTighting)
        .Field("autoTightAtTheEnd", &GameConfig::autoTightAtTheEnd)
        .Field("autotightingDelay", &GameConfig::autotightingDelay)
        .Field("useHoleActualSize", &GameConfig::useHoleActualSize)
        .Field("holeMagnetDistance", &GameConfig::holeMagnetDistance)
        .Field("threadHead", &GameConfig::threadHead)
        .Field("threadHeadSize", &GameConfig::threadHeadSize)
        .Field("holeDestinationToStar", &GameConfig::holeDestinationToStar)
        .Field("needleVisible", &GameConfig::needleVisible)
        .Field("needleSmoothRotate", &GameConfig::needleSmoothRotate)
        .Field("needleSize", &GameConfig::needleSize)
        .Field("dirtyWinTimer", &GameConfig::dirtyWinTimer)
        .Field("toyPartMoveThreshold", &GameConfig::toyPartMoveThreshold)
        .Field("toyPartRotateThreshold", &GameConfig::toyPartRotateThreshold)
        .Field("showDebugDirtyWin", &GameConfig::showDebugDirtyWin)
        .Field("useClientLevelSystem", &GameConfig::useClientLevelSystem)
        .Field("closetOpenedFloors", &GameConfig::closetOpenedFloors)
        .Field("checkInternet", &GameConfig::checkInternet)
        .Field("checkInternetLevel", &GameConfig::checkInternetLevel)
        .Field("ignoreAds", &GameConfig::ignoreAds)
        .Field("showMidLevelInterstitials", &GameConfig::showMidLevelInterstitials)
        .Field("undoType", &GameConfig::undoType)
        .Field("showUndo", &GameConfig::showUndo)
        .Field("undoPrice", &GameConfig::undoPrice)
        .Field("undoPerLevelCount", &GameConfig::undoPerLevelCount)
        .Field("undoForRvCount", &GameConfig::undoForRvCount)
        .Field("restartPrice", &GameConfig::restartPrice)
        .Field("showSkipLevelAfterSeconds", &GameConfig::showSkipLevelAfterSeconds)
        .Field("startHintsCount", &GameConfig::startHintsCount)
        .Field("showHints", &GameConfig::showHints)
        .Field("hintPrice", &GameConfig::hintPrice)
        .Field("useHintOnSkip", &GameConfig::useHintOnSkip)
        .Field("useCometInHints", &GameConfig::useCometInHints)
        .Field("popupHints", &GameConfig::popupHints)
        .Field("popupHintStartDelay", &GameConfig::popupHintStartDelay)
        .Field("popupHintInterval", &GameConfig::popupHintInterval)
        .Field("popupHintDuration", &GameConfig::popupHintDuration)
        .Field("hidestars", &GameConfig::hidestars)
        .Field("twoStarsMode", &GameConfig::twoStarsMode)
        .Field("winStarsByTornParts", &GameConfig::winStarsByTornParts)
        .Field("canGet0Stars", &GameConfig::canGet0Stars)
        .Field("useOutlinesOnWinLose", &GameConfig::useOutlinesOnWinLose)
        .Field("offerBonusLevel", &GameConfig::offerBonusLevel)
        .Field("tutorialMoveFromTouch", &GameConfig::tutorialMoveFromTouch)
        .Field("useSkinsShop", &GameConfig::useSkinsShop)
        .Field("easierLevelsAB3", &GameConfig::easierLevelsAB3)
        .Field("earlyEasyLevelsAb5", &GameConfig::earlyEasyLevelsAb5)
        .Field("sewChainTighting", &GameConfig::sewChainTighting)
        .Field("showBonusBorders", &GameConfig::showBonusBorders)
        .Field("debugTimerSeconds", &GameConfig::debugTimerSeconds)
        .Field("simpleTutorialDelay", &GameConfig::simpleTutorialDelay)
        .Field("chainsCamAlwaysZoomed", &GameConfig::chainsCamAlwaysZoomed)
        .Field("useLeaderboards", &GameConfig::useLeaderboards)
        .Field("remoteConfigEnabled", &GameConfig::remoteConfigEnabled)
        .Field("showAdsAfterLevel", &GameConfig::showAdsAfterLevel)
        .Field("showBannerAfterLevel", &GameConfig::showBannerAfterLevel)
        .Field("fsBeforeWinScreen", &GameConfig::fsBeforeWinScreen)
        .Field("noThanksDelay", &GameConfig::noThanksDelay)
        .Field("FsOnWindowClose", &GameConfig::FsOnWindowClose)
        .Field("showAdIconOnUndo", &GameConfig::showAdIconOnUndo)
        .Field("lineWidth", &GameConfig::lineWidth)
        .Field("lineSpeed", &GameConfig::lineSpeed)
        .Field("brainlessMode", &GameConfig::brainlessMode)
        .Field("useLevelTimer", &GameConfig::useLevelTimer)
        .Field("showSpecialPeriod", &GameConfig::showSpecialPeriod)
        .Field("varnekBonusSystem", &GameConfig::varnekBonusSystem)
        .Field("bonusLevelInterruptionTime", &GameConfig::bonusLevelInterruptionTime)
        .Field("showSimpleTutorialOnBonusLevels", &GameConfig::showSimpleTutorialOnBonusLevels)
        .Field("showHueOffer", &GameConfig::showHueOffer)
        .Field("showHueOfferLevel", &GameConfig::showHueOfferLevel)
        .Field("closeTimer", &GameConfig::closeTimer)
        .Field("hueRepeatLevels", &GameConfig::hueRepeatLevels)
        .Field("hueButtonRV", &GameConfig::hueButtonRV)
        .Field("showRoulette", &GameConfig::showRoulette)
        .Field("showRouletteLevel", &GameConfig::showRouletteLevel)
        .Field("useQuests", &GameConfig::useQuests)
        .Field("useGiftSkinProgress", &GameConfig::useGiftSkinProgress)
        .Field("showGiftProgressAfterLevel", &GameConfig::showGiftProgressAfterLevel)
        .Field("showNoTouchFs", &GameConfig::showNoTouchFs)
        .Field("noTouchFsDelay", &GameConfig::noTouchFsDelay)
        .Field("holeSizeMult", &GameConfig::holeSizeMult);
}

}  // namespace Brova
