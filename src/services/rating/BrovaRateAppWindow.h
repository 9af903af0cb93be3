#pragma once

#include <vector>

#include "engine/ui/Button.h"
#include "game/windows/Zid3UWindow.h"

namespace Brova::UI {

class RateStar : public Component {
public:
    Ref<Node> ActiveStar;

    /// A star that is lit pops up.
    void SetActive(bool active);
};

/// Asks for a rating in the store. Each showing counts, and takes one answer.
class BrovaRateAppWindow : public Zid3UWindow {
public:
    std::vector<Ref<RateStar>> stars;
    Ref<Button> rateButton;
    Ref<Button> closeButton;

    /// The player chose to rate, in the latest showing.
    bool Accepted() const { return accepted_; }

    void Show() override { setShown(true); }
    /// Opens the store, and closes once the player is back.
    Task<> Rate();
    void CloseButtonPressed();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Task<> LightStars();

    bool accepted_ = false;
};

}  // namespace Brova::UI
