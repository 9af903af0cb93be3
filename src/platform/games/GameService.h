#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Provided.h"

namespace Platform {

struct Score {
    int rank = 0;  ///< 1 is the best.
    std::string userId;
    std::string formattedValue;
};

struct ScorePage {
    bool valid = false;
    std::string status;
    std::vector<Score> scores;
    std::optional<Score> playerScore;  ///< Wherever it ranks; nothing before the player has one.
};

struct UserProfile {
    std::string id;
    std::string userName;
};

/// The player's profile and the leaderboards. A callback runs once, on the main thread, inside the
/// call or later.
class GameService : public Provided<GameService> {
public:
    using Completion = std::function<void(bool success)>;

    /// Has the service log what it does.
    bool debugLog = false;

    virtual void SignIn(Completion onDone) = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::string userName() const = 0;

    /// A score is a time in seconds, and a board keeps each player's shortest.
    virtual void ReportScore(std::int64_t score, const std::string& boardId, Completion onDone) = 0;
    /// Opens the service's own screen of all boards.
    virtual void ShowLeaderboards() = 0;

    /// The best public scores of all time.
    virtual void LoadTopScores(const std::string& boardId, int count,
                               std::function<void(const ScorePage&)> onLoaded) = 0;
    /// In no particular order, and without those that it does not know.
    virtual void LoadProfiles(const std::vector<std::string>& userIds,
                              std::function<void(const std::vector<UserProfile>&)> onLoaded) = 0;
};

}  // namespace Platform
