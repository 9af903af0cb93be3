#pragma once

#include "engine/ui/Label.h"
#include "services/leaderboards/SocialManager.h"
#include "toolkit/UI/windows/Window.h"

namespace Brova {

class LeaderBoardRow : public Component {
public:
    Ref<Label> placeLabel;
    Ref<Label> nameLabel;
    Ref<Label> valueLabel;

    void Show() { node().SetActive(true); }
    void Hide() { node().SetActive(false); }
    void UpdateValues(int place, const std::string& name, const std::string& value);
    /// Stands for the places that are left out.
    void SetEmpty();
    void SetColor(Color color);
};

/// The top ten. A player who ranks lower takes the last row, after a gap.
class LeaderBoardWindow : public Window {
public:
    std::vector<Ref<LeaderBoardRow>> rows;
    Color playerColor = Color::white;
    Color othersColor = Color::white;
    Ref<Node> loadingContainer;
    Ref<Node> rowsContainer;

    static void Show() { Window::Show<LeaderBoardWindow>(); }
    /// With the test rows.
    void Show2();
    void ShowAndroid(const std::string& id);
    /// Shows that it is loading until the scores come; without a sign-in they never do.
    void ShowAuto(const std::string& id);
    void LoadScoresComplete(const SocialManager::Users& users);

private:
    /// Returns what fills the rows.
    SocialManager::UsersCallback ShowEmpty();
    void FillRows(SocialManager::Users users);
};

}  // namespace Brova
