#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "platform/Prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Platform {

/// A full-screen card that stands in for a screen of the publisher's. While it is open, the game
/// under it stands still. Its node starts inactive and must stop the pointer everywhere.
///
/// Tweens and tasks stand still with the game, so whatever moves on a card does so in its frame
/// step, by real time.
class Card : public Component {
public:
    Ref<Button> closeButton;

    void Open(Action onClosed);
    void Close();
    bool isOpen() const { return node().active(); }

protected:
    void OnCreate() override;

private:
    Action onClosed_;
};

/// A card that plays for a while and then closes by itself; its button gives up early.
class VideoCard : public Card {
public:
    float duration = 3;    ///< Real seconds.
    Ref<Image> progress;   ///< Filled from 0 to 1. Optional.
    Ref<Label> countdown;  ///< The whole seconds left. Optional.

    /// Of the latest showing.
    bool ranToEnd() const { return played_ >= duration; }

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void ShowProgress();

    float played_ = 0;
};

/// What the desktop's services show. They outlive scene loads, and all start inactive.
struct DesktopViews {
    Ref<Card> interstitial;
    Ref<VideoCard> rewarded;
    Ref<Node> banner;  ///< A strip along the bottom edge.
    Ref<Card> privacy;
    Ref<Node> frameRate;
};

}  // namespace Platform
