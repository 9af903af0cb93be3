/*
 * Keeps the local player's best times, where lower is better, in a profile that is read at sign-in
 * and written back on each improvement. A score is taken only after a sign-in that could read the
 * record, so a file that could not be read is not written over. Callbacks run before the call that
 * took them returns.
 */
#include "platform/desktop/DesktopGameService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Platform {
namespace {

constexpr const char* localUserId = "local";

// 125 seconds read "2:05". Minutes do not roll over into hours, so 3600 seconds read "60:00".
std::string FormatTime(std::int64_t seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

/// "sea-turtle" reads "Sea turtle".
std::string BoardTitle(std::string id) {
    std::ranges::replace_if(
        id, [](char c) { return c == '-' || c == '_'; }, ' ');
    if (!id.empty()) id.front() = char(std::toupper(static_cast<unsigned char>(id.front())));
    return id;
}

}  // namespace

void BoardsCard::Fill(const ProfileRecord& profile) {
    // The rows of the last filling go first, or they would stay beside the new ones.
    for (const Ref<Node>& row : std::exchange(rows_, {})) DestroyNow(*row);
    for (const auto& [board, seconds] : profile.bestTimes) {
        BoardRow& row = Instantiate(*rowTemplate, rowTemplate->node().parent());
        row.board->setText(BoardTitle(board));
        row.time->setText(FormatTime(seconds));
        // The template is inactive, so its copy has to be switched on.
        row.node().SetActive(true);
        rows_.emplace_back(row.node());
    }
    emptyNotice->SetActive(rows_.empty());
}

void DesktopGameService::SignIn(Completion onDone) {
    signedIn_ = ReadRecord(profile_);
    onDone(signedIn_);
}

void DesktopGameService::ReportScore(std::int64_t score, const std::string& boardId,
                                     Completion onDone) {
    // `KeepIfBest` comes last, so nothing is written unless the other conditions hold.
    onDone(signedIn_ && score >= 0 && !boardId.empty() && KeepIfBest(score, boardId));
}

// With a best of 90, a report of 90 or 95 succeeds without a write, and 80 is stored. False means
// that the write failed.
bool DesktopGameService::KeepIfBest(std::int64_t seconds, const std::string& boardId) {
    const auto best = profile_.bestTimes.find(boardId);
    if (best != profile_.bestTimes.end() && best->second <= seconds) return true;

    // The change is made on a copy, so after a failed write the profile still matches the file and
    // the same time can be reported again.
    ProfileRecord improved = profile_;
    improved.bestTimes[boardId] = seconds;
    if (!WriteRecord(improved)) return false;
    profile_ = std::move(improved);
    if (debugLog) Log::Info("New best time on {}: {}", boardId, FormatTime(seconds));
    return true;
}

void DesktopGameService::ShowLeaderboards() {
    if (!card_ || Scene::current().modal) return;
    card_->Fill(profile_);
    card_->Open({});
}

void DesktopGameService::LoadTopScores(const std::string& boardId, int count,
                                       std::function<void(const ScorePage&)> onLoaded) {
    ScorePage page{.valid = signedIn_, .status = signedIn_ ? "Success" : "NotSignedIn"};
    if (const auto best = profile_.bestTimes.find(boardId); best != profile_.bestTimes.end()) {
        // With no rivals the player is first on any board that has a time. A `count` of 0 still
        // gives `playerScore`, but no list.
        page.playerScore = Score{1, localUserId, FormatTime(best->second)};
        if (count > 0) page.scores.push_back(*page.playerScore);
    }
    onLoaded(page);
}

void DesktopGameService::LoadProfiles(
    const std::vector<std::string>& userIds,
    std::function<void(const std::vector<UserProfile>&)> onLoaded) {
    std::vector<UserProfile> profiles;
    if (std::ranges::count(userIds, localUserId) > 0) profiles.push_back({localUserId, userName()});
    onLoaded(profiles);
}

}  // namespace Platform
