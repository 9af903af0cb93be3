#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Shows a running multiplier and its countdown. It stays active until its way out has played.
class MultiplierButtonView : public Component {
public:
    static constexpr std::string_view StartAnimTrigger = "activate";
    static constexpr std::string_view FinishAnimTrigger = "deactivate";

    Ref<Animator> animator;
    std::shared_ptr<AnimationClip> deactivationClip;
    Ref<Label> multiplier;
    Ref<Image> remainingTimeFill;

    float deactivationDuraton() const { return deactivationClip ? deactivationClip->length : 0; }
    virtual void UpdateView(bool show, double value, float elapsed, float duration);

protected:
    void OnFrame() override;

private:
    bool shown = false;
    float hidingRemainingTime = 0;
    bool isHiding = false;
};

}  // namespace VelmarTools::UI
