#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Platform {
class GameService;
struct ScorePage;
}  // namespace Platform

namespace Brova {

/// Talks to the game service. Until the player is signed in, its requests do nothing.
class SocialManager : public Component {
public:
    struct LeaderboardUser {
        int rank = 0;
        std::string id;
        std::string name;
        std::string score;
        bool isMe = false;
    };
    using Users = std::vector<LeaderboardUser>;
    /// Gets the top ten, and then the player if they rank lower. A failed load does not call it.
    using UsersCallback = std::function<void(const Users&)>;

    static constexpr int topCount = 10;
    static inline Ref<SocialManager> instance;

    std::string leaderboardName;
    std::string leaderboardAndroidId;
    std::function<void(bool success)> onAuthenticateProcess;

    static Platform::GameService& platform();
    const std::string& leaderboardId() const { return leaderboardAndroidId; }
    bool IsAuthenticated() const;

    /// Signs the player in, if the game uses leaderboards.
    void Initialize();
    void SubmitScore(const std::string& leaderboardId, std::int64_t score);
    /// The service's screen shows every board, whichever is named.
    void ShowOverlay(const std::string& leaderboardId);

    /// These two always load the game's own board, `leaderboardId()`.
    void LoadScores(const std::string& leaderboardId, UsersCallback callback);
    void LoadScoresAndroid(const std::string& leaderboardId, UsersCallback callback);
    void LoadScoresIOS(const std::string& leaderboardId, UsersCallback callback);
    /// Made-up rows in which the player ranks far below the top ten.
    static void TestLoad(const UsersCallback& callback);

    static void AddToLog(const std::string& text);

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { Initialize(); }
};

}  // namespace Brova
