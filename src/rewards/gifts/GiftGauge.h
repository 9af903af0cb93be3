#pragma once

#include <limits>

#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace Brova {

class BrovaGiftSkinProgressionController;

/// What the gift panel and the gift window have in common: a picture that fills from the bottom,
/// and the skin that bursts out of it. Its tasks end with the routine that awaits them.
class GiftGauge {
public:
    Ref<Node> _lockedParent;
    Ref<Node> _unlockedParent;
    Ref<Button> _accelerateBtn;
    Ref<Image> _progressImage;
    Ref<Label> _progressText;
    Ref<RectTransform> _progressLine;  ///< Anchored, like the text, at its parent's bottom.
    Ref<Image> _finalGift;
    Ref<Image> _skinImage;
    Ref<Node> _explosion;
    Ref<Node> _adEffect;  ///< Shown while a video's points flow in.
    float _textOffset = 40;
    /// How high the top of the text may reach above its parent's bottom. Where riding above the
    /// line would take it higher, the text rides as far below the line.
    float _textCeiling = std::numeric_limits<float>::infinity();
    /// The share of the picture, at either end, that the fill leaves out.
    float _fillThreshold = 0;
    bool TargetReached = false;

    /// 0 to 1; -1 before the first showing.
    float Fill() const { return _fill; }
    void setFill(float fill);

protected:
    static BrovaGiftSkinProgressionController& gifts();

    /// With the progress that is saved.
    void ShowLockedLook();
    void ShowUnlockedLook();
    /// Shows the saved progress rising by `add`, at `speed` points a second. Saves nothing.
    Task<> Rise(float add, float speed);
    Task<> BurstOpen();

private:
    float _fill = -1;
};

}  // namespace Brova
