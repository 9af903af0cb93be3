/*
 * Shows a list of ranked users in a fixed set of rows. Each way of opening the window goes through
 * ShowEmpty, which hides the rows and returns the callback that a loader later calls with the
 * users. LoadScoresComplete then logs them, lets FillRows choose who gets a row, and swaps the
 * loading sign for the rows.
 */
#include "services/leaderboards/LeaderBoardWindow.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Brova {

using User = SocialManager::LeaderboardUser;

void LeaderBoardRow::UpdateValues(int place, const std::string& name, const std::string& value) {
    placeLabel->setText(std::to_string(place));
    nameLabel->setText(name);
    valueLabel->setText(value);
}

void LeaderBoardRow::SetEmpty() {
    for (const Ref<Label>& label : {placeLabel, nameLabel, valueLabel}) label->setText("...");
}

void LeaderBoardRow::SetColor(Color color) {
    for (const Ref<Label>& label : {placeLabel, nameLabel, valueLabel}) label->color = color;
}

SocialManager::UsersCallback LeaderBoardWindow::ShowEmpty() {
    setShown(true);
    for (const Ref<LeaderBoardRow>& row : rows) row->Hide();
    return [self = Ref(*this)](const SocialManager::Users& users) {
        // The scores may come after the window is gone, hence the test.
        if (self) self->LoadScoresComplete(users);
    };
}

void LeaderBoardWindow::Show2() {
    // TestLoad calls back before it returns. The rows are hidden first all the same, as arguments
    // are evaluated before the call.
    SocialManager::TestLoad(ShowEmpty());
}

void LeaderBoardWindow::ShowAndroid(const std::string& id) {
    SocialManager::instance->LoadScoresAndroid(id, ShowEmpty());
}

void LeaderBoardWindow::ShowAuto(const std::string& id) {
    loadingContainer->SetActive(true);
    rowsContainer->SetActive(false);
    SocialManager::instance->LoadScores(id, ShowEmpty());
}

void LeaderBoardWindow::LoadScoresComplete(const SocialManager::Users& users) {
    // An empty list leaves every row hidden, yet the loading sign still goes.
    if (!users.empty()) {
        std::string lines;
        for (const User& user : users) {
            lines += fmt::format("Rank: {0} | Id: {1} | Name: {2} | Score: {3} | IsMe: {4} \n",
                                 user.rank, user.id, user.name, user.score,
                                 user.isMe ? "True" : "False");
        }
        Log::Write(LogLevel::Info, lines);
        FillRows(users);
    }
    loadingContainer->SetActive(false);
    rowsContainer->SetActive(true);
}

void LeaderBoardWindow::FillRows(SocialManager::Users users) {
    constexpr int lastRow = SocialManager::topCount - 1;
    std::ranges::stable_sort(users, {}, &User::rank);
    // Searched after the sort, which would otherwise leave the iterator on another user.
    const auto me = std::ranges::find_if(users, &User::isMe);
    const bool ranksLower = me != users.end() && me->rank > SocialManager::topCount;

    for (int i = 0; i <= lastRow && i < std::ssize(users); ++i) {
        // Throws if there are fewer rows than users to show, up to ten; spare rows stay hidden.
        LeaderBoardRow& row = *rows.at(i);
        const User& user = ranksLower && i == lastRow ? *me : users[i];
        // With ranks 1 to 10 and the player at 154, the rows show 1 to 8, a gap and 154. With nine
        // users in all, the player is at index 8 and no tenth row follows, so the size test keeps
        // the gap from replacing them.
        const bool isGap = ranksLower && i == lastRow - 1 && std::ssize(users) > lastRow;
        row.Show();
        row.SetColor(user.isMe && !isGap ? playerColor : othersColor);
        if (isGap) {
            row.SetEmpty();
        } else {
            row.UpdateValues(user.rank, user.name, user.score);
        }
    }
}

}  // namespace Brova
