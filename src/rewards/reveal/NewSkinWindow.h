#pragma once

#include "game/windows/Zid3UWindow.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace Brova {

class BrovaSkinViewConfig;

/// Announces a thread that the player can now afford.
class NewSkinWindow : public Zid3UWindow {
public:
    Ref<Button> _tryButton;
    Ref<Image> _skinImage;

    void Show() override;
    void SetSkin(const BrovaSkinViewConfig& config);

protected:
    void OnCreate() override;
};

}  // namespace Brova
