#pragma once

#include <optional>
#include <string>
#include <vector>

/// The remote schema: the publisher's service knows these records and fields by their names. The
/// values here hold when it sends nothing. Levels are counted by index, and times in seconds.
namespace Brova::RemoteConfig {

struct AdsConfig {
    int ShowAdsAfterLevel = 3;
    int ShowBannerAfterLevel = 3;
    bool FsBeforeWinScreen = true;
    int NoThanksDelay = 1;
    bool FSOnWindowClose = false;
    bool ShowAdIconOnUndo = false;
};

struct LineRemoteConfig {
    float LineWidth = 1;
    float LineSpeed = 1;
};

struct BonusLevelConfig {
    int Period = 4;
    bool VarnekBonusSystem = false;
    bool ShowSimpleTutorial = true;
    int VarnekBonusTime = 20;
    std::vector<std::string> LevelsOrder{"Harder", "Starchain", "FakeHoles", "Minisew"};
};

struct LevelsOrderConfig {
    std::optional<std::string> Order;  ///< Level names between commas, with no blanks.
    bool IsEnabled = false;
};

struct GiftProgressConfig {
    bool IsEnabled = false;
    int StartFromLevel = 2;
};

struct QuestMissionsConfig {
    bool IsEnabled = false;
};

struct RouletteConfig {
    bool IsEnabled = false;  ///< Not read: the wheel is always on.
    int StartFromLevel = 4;
};

struct HueConfig {
    bool IsEnabled = false;
    int StartFromLevel = 4;
    float CloseTimer = 7;
    bool ButtonRV = false;
};

struct NoTouchFsConfig {
    bool IsEnabled = false;
    float Delay = 30;
};

struct HolesConfig {
    float HoleSizeMult = 1;
};

/// The switch of the level chooser.
struct ClientLevelSystem {
    bool IsEnabled = false;
};

/// Fetched by the inactivity overlay itself.
struct MRECInactivityAdsConfig {
    bool IsEnabled = false;
    float InactityScreenMrecDuration = 12;

    std::string ToString() const;
};

// The schema has these four too, but the game never fetches them.
struct LevelMapFixConfig {
    bool IsEnabled = false;
};
struct EarlyEasyLevelConfig {
    bool IsEnabled = false;
};
struct BrainlessModeConfig {
    bool IsEnabled = false;
};
struct LevelTimerConfig {
    bool IsEnabled = false;
};

/// What is fetched at start-up.
struct Items {
    BonusLevelConfig bonusLevel;
    AdsConfig ads;
    LineRemoteConfig line;
    LevelsOrderConfig levelsOrder;
    GiftProgressConfig giftProgress;
    QuestMissionsConfig questMissions;
    RouletteConfig roulette;
    HueConfig hue;
    NoTouchFsConfig noTouchFs;
    HolesConfig holes;
    ClientLevelSystem clientLevelSystem;
};

void RegisterItemTypes();

}  // namespace Brova::RemoteConfig
