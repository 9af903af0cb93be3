#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Engine {
class Label;
}

namespace Brova {

class LeaderBoardWindow;

/// The game's way to the leaderboards, one for each level. Its node is a developer's panel with the
/// service's log; it must be active when the scene is created, and then hides itself.
class LeaderBoard : public Component {
public:
    static inline Ref<LeaderBoard> instance;

    std::string testLeaderboardId;
    Ref<Label> debugText;
    Ref<LeaderBoardWindow> leaderboardWindow;
    bool Visible = false;
    int score = 0;  ///< The last test score.

    void SubmitLevelTime(const std::string& levelName, std::int64_t seconds);
    /// Opens the game service's own screen.
    void ShowGameCenter(const std::string& leaderboardId);

    void Show();
    void Hide();
    void AddToLog(const std::string& text);

    // For trying the service out. An empty id stands for `testLeaderboardId`.
    void SubmitScore();
    void ShowLeaderboardWindow();
    void ShowLeaderboardWindow2(const std::string& id);
    void ShowLeaderboardWindowAuto(const std::string& id);

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { Hide(); }

private:
    std::string BoardFor(const std::string& id) const;
};

}  // namespace Brova
