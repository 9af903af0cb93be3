#pragma once

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    OutFlash,  ///< Dashes to the end, and recoils once before it settles.
};
// clang-format on

/// Maps a progress of 0 to 1 through the ease; the ends are exactly 0 and 1.
float Eased(Ease ease, float progress);

}  // namespace Engine
