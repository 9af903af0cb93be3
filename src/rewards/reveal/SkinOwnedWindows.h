#pragma once

#include <string>

#include "game/windows/Zid3UWindow.h"
#include "rewards/skins/BrovaSkinViewConfig.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Brova {

/// A window in which a prize pops out of a burst.
class SkinRevealWindow : public Zid3UWindow {
public:
    Ref<Image> _skinImage;
    Ref<Node> _explosion;

protected:
    /// Ends as the picture appears; `action` follows once the picture has settled.
    Task<> Reveal(SkinConfig config, Ref<Button> action);
};

/// Shows the hand that the prize wheel has just paid.
class NewSkinOwnedWindow : public SkinRevealWindow {
public:
    Ref<Button> _wowButton;

    void Show() override;
    void AnimateSkin(SkinConfig config) { StartRoutine(AnimateSkinRoutine(std::move(config))); }

protected:
    void OnCreate() override;

private:
    Task<> AnimateSkinRoutine(SkinConfig config);
    void OnWowPressed();
};

/// Shows a quest's reward, which the player may take for a video.
class NewQuestSkinOwnedWindow : public SkinRevealWindow {
public:
    Ref<Button> _getButton;
    Ref<Button> _noThanksButton;
    Ref<Label> _descriptionText;

    void Show() override;
    void Close() override;
    void AnimateSkin(SkinConfig config, const std::string& description);

protected:
    void OnCreate() override;

private:
    Task<> AnimateSkinRoutine(SkinConfig config);
    void OnGetPressed();

    SkinConfig _config;
};

}  // namespace Brova
