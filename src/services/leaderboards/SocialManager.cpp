/*
 * Signs the player in, submits scores and loads boards through the platform's game service. A load
 * is a chain of callbacks: the score page arrives, LoadNames requests the profiles of its users,
 * Match joins the two, and the caller's callback gets the result. The steps note their progress
 * through AddToLog. The loading callbacks hold copies of what they need and do not refer to the
 * manager, so they do not depend on its lifetime.
 */
#include "services/leaderboards/SocialManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/GameConfig.h"
#include "platform/games/GameService.h"
#include "services/leaderboards/LeaderBoard.h"

namespace Brova {
namespace {

using Platform::Score;
using Platform::ScorePage;
using Platform::UserProfile;

template <class... Args>
void Note(fmt::format_string<Args...> format, Args&&... args) {
    SocialManager::AddToLog(fmt::format(format, std::forward<Args>(args)...));
}

const char* Verdict(bool success) {
    return success ? "Success" : "Failed";
}

SocialManager::Users Match(const ScorePage& page, const std::vector<UserProfile>& profiles) {
    const std::optional<Score>& own = page.playerScore;
    SocialManager::Users users;
    for (const Score& score : page.scores) {
        const auto profile = std::ranges::find(profiles, score.userId, &UserProfile::id);
        // A score whose user has no profile in the answer is dropped, so the list can be shorter
        // than the page.
        if (profile == profiles.end()) continue;
        users.push_back({score.rank, score.userId, profile->userName, score.formattedValue,
                         own && own->userId == score.userId});
    }
    // Adds the player when the loop did not, either because they rank below the page or because
    // their profile was missing. Ten scores and an own rank of 154 give eleven users, with the
    // player last. The name comes from the signed-in account, as there may be no profile to take
    // it from.
    if (own && std::ranges::none_of(users, &SocialManager::LeaderboardUser::isMe)) {
        users.push_back({own->rank, own->userId, SocialManager::platform().userName(),
                         own->formattedValue, true});
    }
    return users;
}

void LoadNames(const ScorePage& page, const SocialManager::UsersCallback& callback) {
    std::vector<std::string> ids;
    std::string scoreLines;
    for (const Score& score : page.scores) {
        ids.push_back(score.userId);
        scoreLines += fmt::format("Rank: {0} | Id: {1} | Score: {2}\n", score.rank, score.userId,
                                  score.formattedValue);
    }
    SocialManager::AddToLog(scoreLines);
    Note("Loading users profiles...");

    // The capture copies the page and the callback, both of which came in by reference and may be
    // gone when the profiles arrive.
    SocialManager::platform().LoadProfiles(ids, [=](const std::vector<UserProfile>& profiles) {
        Note("Load users profiles complete success - {0} profiles", profiles.size());
        Note("Matching profiles...");
        std::string profileLines;
        for (const UserProfile& profile : profiles) {
            profileLines += fmt::format("Id: {} | UserName: {}\n", profile.id, profile.userName);
        }
        SocialManager::AddToLog(profileLines);

        const SocialManager::Users users = Match(page, profiles);
        Note("Matching complete | Users count: {0}", users.size());
        callback(users);
    });
}

}  // namespace

Platform::GameService& SocialManager::platform() {
    return Platform::GameService::current();
}

bool SocialManager::IsAuthenticated() const {
    return platform().isSignedIn();
}

void SocialManager::Initialize() {
    // Without leaderboards no sign-in is attempted here, and onAuthenticateProcess is not called.
    if (!GameConfig::instance->useLeaderboards) return;
    platform().debugLog = true;
    platform().SignIn([self = Ref(*this)](bool success) {
        Note("Authenticate {}", Verdict(success));
        // The answer may come after this component is gone, so it is tested first. The note above
        // needs no instance.
        if (self && self->onAuthenticateProcess) self->onAuthenticateProcess(success);
    });
}

void SocialManager::SubmitScore(const std::string& leaderboardId, std::int64_t score) {
    // A score sent before the sign-in is dropped, not kept for later.
    if (!IsAuthenticated()) return;
    platform().ReportScore(score, leaderboardId, [leaderboardId](bool success) {
        Note("Submit Score into {} {}", leaderboardId, Verdict(success));
    });
}

void SocialManager::ShowOverlay(const std::string& /*leaderboardId*/) {
    if (!IsAuthenticated()) return;
    Note("Show Leaderboard UI...");
    platform().ShowLeaderboards();
}

void SocialManager::LoadScores(const std::string& leaderboardId, UsersCallback callback) {
    // The sign-in is tested here, since LoadScoresAndroid goes straight to the service. When it
    // fails, the callback is never called.
    if (IsAuthenticated()) LoadScoresAndroid(leaderboardId, std::move(callback));
}

void SocialManager::LoadScoresAndroid(const std::string& /*leaderboardId*/,
                                      UsersCallback callback) {
    Note("Loading scores...");
    // leaderboardId() is the member function. It can be called here only because the parameter has
    // no name; a parameter called leaderboardId would hide it, as it does in LoadScoresIOS.
    platform().LoadTopScores(leaderboardId(), topCount, [callback](const ScorePage& page) {
        Note("Load scores complete, status - {0}", page.status);
        // Ends the load without the callback, so a window that waits for scores keeps its loading
        // sign.
        if (!page.valid) return;
        Note("Scores count - {0}", page.scores.size());
        if (!page.scores.empty()) return LoadNames(page, callback);
        // An empty board is still an answer: the call with no users lets the window end its
        // loading state.
        callback({});
        Note("Leaderboard is empty");
    });
}

void SocialManager::LoadScoresIOS(const std::string& leaderboardId, UsersCallback callback) {
    // Unlike the two above, this loads the board it is given.
    Note("Loading scores from  {}...", leaderboardId);
    platform().LoadTopScores(leaderboardId, topCount, [=](const ScorePage& page) {
        if (!page.valid) return Note("Load scores from {} failed", leaderboardId);
        Note("Load scores from {0} complete success - {1} users", leaderboardId,
             page.scores.size());
        if (!page.scores.empty()) return LoadNames(page, callback);
        callback({});
        Note("Leaderboard {} is empty", leaderboardId);
    });
}

// Calls back before it returns, and needs neither a sign-in nor an instance.
void SocialManager::TestLoad(const UsersCallback& callback) {
    Users users;
    for (int rank = 1; rank <= topCount; ++rank) {
        const std::string number = std::to_string(rank);
        users.push_back({rank, "test" + number, "Test " + number, number, false});
    }
    // Rank 154 is beyond topCount, so the window has to show its gap and the player's own row.
    users.push_back({154, "me", "Me", "11", true});
    callback(users);
}

void SocialManager::AddToLog(const std::string& text) {
    Log::Write(LogLevel::Info, text);
    // The panel gets the text only if a LeaderBoard has been created; the log above gets it either
    // way.
    if (LeaderBoard::instance) LeaderBoard::instance->AddToLog(text);
}

}  // namespace Brova
