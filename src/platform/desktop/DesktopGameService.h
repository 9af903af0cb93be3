#pragma once

#include "engine/ui/Label.h"
#include "platform/desktop/Card.h"
#include "platform/desktop/Records.h"
#include "platform/games/GameService.h"

namespace Platform {

class BoardRow : public Component {
public:
    Ref<Label> board;
    Ref<Label> time;
};

/// The desktop's screen of all boards.
class BoardsCard : public Card {
public:
    Ref<BoardRow> rowTemplate;  ///< Inactive; its copies go beside it.
    Ref<Node> emptyNotice;

    void Fill(const ProfileRecord& profile);

private:
    std::vector<Ref<Node>> rows_;
};

/// One local profile with its best times, kept in a `ProfileRecord`. It has no rivals.
class DesktopGameService : public GameService {
public:
    explicit DesktopGameService(Ref<BoardsCard> card = nullptr) : card_(card) {}

    /// Fails when the record cannot be read.
    void SignIn(Completion onDone) override;
    bool isSignedIn() const override { return signedIn_; }
    std::string userName() const override { return profile_.userName; }

    void ReportScore(std::int64_t score, const std::string& boardId, Completion onDone) override;
    void ShowLeaderboards() override;
    void LoadTopScores(const std::string& boardId, int count,
                       std::function<void(const ScorePage&)> onLoaded) override;
    void LoadProfiles(const std::vector<std::string>& userIds,
                      std::function<void(const std::vector<UserProfile>&)> onLoaded) override;

private:
    bool KeepIfBest(std::int64_t seconds, const std::string& boardId);

    Ref<BoardsCard> card_;
    ProfileRecord profile_;
    bool signedIn_ = false;
};

}  // namespace Platform
