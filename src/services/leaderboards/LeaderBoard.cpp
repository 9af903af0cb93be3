/*
 * Passes requests from the game and from a test panel on to SocialManager and the leaderboard
 * window. Level names become board ids by one rule, lower case, for submitting and for showing
 * alike. SocialManager::instance must be set before a score is submitted.
 */
#include "services/leaderboards/LeaderBoard.h"

#include <cctype>

#include "engine/ui/Label.h"
#include "services/leaderboards/LeaderBoardWindow.h"

namespace Brova {
namespace {

std::string BoardId(std::string name) {
    // "Level12" becomes "level12". The cast is needed because tolower is undefined for negative
    // values, which a plain char can hold.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void LeaderBoard::SubmitLevelTime(const std::string& levelName, std::int64_t seconds) {
    SocialManager::instance->SubmitScore(BoardId(levelName), seconds);
}

void LeaderBoard::ShowGameCenter(const std::string& leaderboardId) {
    SocialManager::instance->ShowOverlay(leaderboardId);
}

void LeaderBoard::Show() {
    Visible = true;
    node().SetActive(true);
}

void LeaderBoard::Hide() {
    Visible = false;
    node().SetActive(false);
}

void LeaderBoard::AddToLog(const std::string& text) {
    debugText->setText(debugText->text() + '\n' + text);
}

void LeaderBoard::SubmitScore() {
    // Raised before it is sent, so the first test score is 1 and each one beats the last.
    SocialManager::instance->SubmitScore(testLeaderboardId, ++score);
}

void LeaderBoard::ShowLeaderboardWindow() {
    leaderboardWindow->Show2();
}

void LeaderBoard::ShowLeaderboardWindow2(const std::string& id) {
    leaderboardWindow->ShowAndroid(BoardFor(id));
}

void LeaderBoard::ShowLeaderboardWindowAuto(const std::string& id) {
    leaderboardWindow->ShowAuto(BoardFor(id));
}

std::string LeaderBoard::BoardFor(const std::string& id) const {
    // The test id is used as it was entered, without the change to lower case.
    return id.empty() ? testLeaderboardId : BoardId(id);
}

}  // namespace Brova
