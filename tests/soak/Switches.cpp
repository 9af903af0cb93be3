/*
 * Draws random setups of the game from two tables and puts them into the forms that a test needs.
 * Draw picks from the remote items and from the config fields, and keeps the picks as JSON texts
 * by name. RemoteSettings joins the first kind into one document for a file, ApplyTo reads the
 * second kind into a live config, and Describe prints both for a fault report. The tables are part
 * of what a seed means: adding, removing or moving an entry changes the draws that follow.
 */
#include "soak/Switches.h"

#include <fmt/format.h>
#include <vector>

#include "engine/types/Json.h"
#include "game/GameConfig.h"
#include "soak/Dice.h"

namespace Testing {
namespace {

// The values are pasted into the JSON as they stand, so a string needs its own quotes within the
// text, as undoType has, while numbers, booleans and null go without.
struct Setting {
    std::string name;
    std::vector<std::string> values;
};

// Has to stay above remoteSettings, which copies it while globals are initialised. Within a file
// that happens in order of definition, so from below it would be copied while still empty.
const std::vector<std::string> onOrOff{"true", "false"};

/// Those that the remote settings overwrite are drawn there.
const Setting configSettings[] = {
    {"useSmoothLine", {"true"}},
    {"tightByPriority", {"true"}},
    {"buttonTighting", {"true"}},
    {"autoTighting", {"true"}},
    {"autoTightAtTheEnd", {"false"}},
    {"useHoleActualSize", {"true"}},
    {"threadHead", {"0", "1", "2"}},
    {"needleVisible", {"true"}},
    {"needleSmoothRotate", {"true"}},
    {"showDebugDirtyWin", {"true"}},
    {"closetOpenedFloors", {"0", "5"}},
    {"checkInternet", {"false"}},
    {"ignoreAds", {"true"}},
    {"showMidLevelInterstitials", {"true"}},
    {"undoType", {R"("UNDO_3UndoPerLevel")"}},
    {"showUndo", {"false"}},
    {"undoPrice", {"0", "500"}},
    {"restartPrice", {"30"}},
    {"showSkipLevelAfterSeconds", {"0", "3"}},
    {"showHints", {"false"}},
    {"hintPrice", {"40"}},
    {"useHintOnSkip", {"true"}},
    {"useCometInHints", {"false"}},
    {"popupHints", {"false"}},
    {"popupHintStartDelay", {"0", "2"}},
    {"hidestars", {"false"}},
    {"twoStarsMode", {"true"}},
    {"winStarsByTornParts", {"false"}},
    {"canGet0Stars", {"false"}},
    {"useOutlinesOnWinLose", {"false"}},
    {"offerBonusLevel", {"false"}},
    {"tutorialMoveFromTouch", {"true"}},
    {"useSkinsShop", {"false"}},
    {"easierLevelsAB3", {"false"}},
    {"earlyEasyLevelsAb5", {"true"}},
    {"sewChainTighting", {"false"}},
    {"showBonusBorders", {"false"}},
    {"debugTimerSeconds", {"0", "25"}},
    {"chainsCamAlwaysZoomed", {"true"}},
    {"useLeaderboards", {"true"}},
    {"brainlessMode", {"true"}},
    {"useLevelTimer", {"true"}},
};

// An item is drawn as a whole: once it is picked, each of its settings gets a value.
const std::pair<std::string, std::vector<Setting>> remoteSettings[] = {
    {"AdFrequencyConfig",
     {{"DelayBeforeFirstInterstitial", {"0", "20"}},
      {"DelayBetweenInterstitials", {"0", "20"}},
      {"DelayAfterRewardedVideo", {"0", "90"}}}},
    {"AdsConfig",
     {{"ShowAdsAfterLevel", {"0", "3"}},
      {"ShowBannerAfterLevel", {"0", "99"}},
      {"FsBeforeWinScreen", onOrOff},
      {"NoThanksDelay", {"0", "3"}},
      {"FSOnWindowClose", onOrOff},
      {"ShowAdIconOnUndo", onOrOff}}},
    {"LineRemoteConfig", {{"LineWidth", {"0.5", "2"}}, {"LineSpeed", {"0.8", "1.3"}}}},
    {"BonusLevelConfig",
     {{"Period", {"0", "1", "2"}},
      {"VarnekBonusSystem", onOrOff},
      {"ShowSimpleTutorial", onOrOff},
      {"VarnekBonusTime", {"3", "20"}},
      {"LevelsOrder",
       {"[]", R"(["Starchain", "Minisew"])", R"(["Minisew"])", R"(["FakeHoles", "Harder"])"}}}},
    {"LevelsOrderConfig",
     {{"IsEnabled", {"true"}}, {"Order", {R"("whale,cactus,bunny,cactus")", "null"}}}},
    {"GiftProgressConfig", {{"IsEnabled", onOrOff}, {"StartFromLevel", {"0", "6"}}}},
    {"QuestMissionsConfig", {{"IsEnabled", {"false"}}}},
    {"RouletteConfig", {{"StartFromLevel", {"0", "99"}}}},
    {"HueConfig",
     {{"IsEnabled", onOrOff},
      {"StartFromLevel", {"0", "4"}},
      {"CloseTimer", {"0", "30"}},
      {"ButtonRV", onOrOff}}},
    {"NoTouchFsConfig", {{"IsEnabled", {"true"}}, {"Delay", {"2", "10"}}}},
    {"HolesConfig", {{"HoleSizeMult", {"0.7", "1.3"}}}},
    {"ClientLevelSystem", {{"IsEnabled", {"true"}}}},
    {"MRECInactivityAdsConfig",
     {{"IsEnabled", {"true"}}, {"InactityScreenMrecDuration", {"2", "12"}}}},
};

// Names and values are not escaped, so they must already be fit for JSON. The doubled braces in
// the format print as single ones: HoleSizeMult with 0.7 gives {"HoleSizeMult": 0.7}, and an empty
// map gives {}. The map sorts by name, so equal switches give equal texts.
std::string ObjectOf(const std::map<std::string, std::string>& members) {
    std::vector<std::string> texts;
    for (const auto& [name, value] : members) {
        texts.push_back(fmt::format(R"("{}": {})", name, value));
    }
    return fmt::format("{{{}}}", fmt::join(texts, ", "));
}

}  // namespace

Switches Switches::Draw(Dice& dice) {
    Switches switches;
    // The share is drawn once and then holds for all items. One draw in three gives 0, which
    // leaves every remote item out, and 0.5 picks about half of them.
    const float remoteShare = dice.OneOf({0.f, 0.25f, 0.5f});
    for (const auto& [item, settings] : remoteSettings) {
        if (!dice.Chance(remoteShare)) continue;
        std::map<std::string, std::string> fields;
        for (const Setting& setting : settings) fields[setting.name] = dice.OneOf(setting.values);
        // The finished object is kept as text, so that RemoteSettings can nest it as a value
        // through the same ObjectOf.
        switches.remoteItems[item] = ObjectOf(fields);
    }
    // Drawn apart from the remote share, so either kind can be left out while the other is thrown.
    // Here each field is picked on its own.
    const float configShare = dice.OneOf({0.f, 0.1f, 0.25f, 0.5f});
    for (const Setting& setting : configSettings) {
        if (dice.Chance(configShare)) {
            switches.configFields[setting.name] = dice.OneOf(setting.values);
        }
    }
    return switches;
}

std::string Switches::RemoteSettings() const {
    return ObjectOf(remoteItems);
}

void Switches::ApplyTo(Brova::GameConfig& config) const {
    using namespace Engine;
    // The view lets the reader write straight into the caller's config. Unknown fields are to be
    // reported, so that a misspelt name in the table does not go unnoticed.
    const auto read =
        Json::Read(ObjectOf(configFields), Value::View(config), Json::UnknownFields::Report);
    if (!read) throw std::logic_error(read.problems.front());
}

std::string Switches::Describe() const {
    return fmt::format("remote.json: {}\nGameConfig: {}", RemoteSettings(), ObjectOf(configFields));
}

}  // namespace Testing
