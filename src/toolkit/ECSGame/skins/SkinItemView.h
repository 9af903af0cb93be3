#pragma once

#include "toolkit/ECSGame/skins/SkinsController.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace VelmarTools::ECSGame {

/// One cell of the skin shop.
class SkinItemView : public Component {
public:
    Ref<Image> ico;
    Ref<Button> activateButton;
    Ref<Node> selectionParent;
    Ref<Node> unlockedParent;
    Ref<Node> lockedParent;
    Ref<Component> unlockParticles;  ///< Optional.

    /// -1 and null until an entry of the family's list is shown.
    int skinInd() const { return skinInd_; }
    const SkinViewConfig* config() const;

    void Show(const SkinViewConfig& config);
    virtual void UpdateView();
    void PlayUnlockEffect();

protected:
    virtual Ref<SkinsController> controller() const = 0;
    /// Even a locked one.
    virtual void ActivateSkin();

    void OnCreate() override;

private:
    int skinInd_ = -1;
};

/// A cell of the family with the marker `T`.
template <class T>
class SkinItemViewOf : public SkinItemView {
protected:
    Ref<SkinsController> controller() const override {
        return GameRoot::Get<SkinsControllerOf<T>>();
    }
};

class MoneySkinItemView : public SkinItemViewOf<MoneySkin> {};

class ProgressSkinItemView : public SkinItemViewOf<ProgressSkin> {
public:
    Ref<Image> icoFilled;

    /// Shows a progress skin in two optional images. Without such a skin they show nothing.
    static void Show(Ref<Image> ico, Ref<Image> icoFilled, int skinInd, float progress);
    using SkinItemView::Show;

    void UpdateView() override;
};

}  // namespace VelmarTools::ECSGame
