#pragma once

#include "engine/render/SpriteRenderer.h"
#include "sewing/level/SewingManager.h"

namespace Sewing {

/// For a toy with a screen, which lights up at the level's end.
class SewingManagerPhone : public SewingManager {
public:
    Ref<SpriteRenderer> phoneSprite;
    std::shared_ptr<Sprite> winSprite;

    void WinAction() override {
        phoneSprite->sprite = winSprite;
        phoneSprite->setEnabled(true);
    }
};

}  // namespace Sewing
