#pragma once

/// The z of what a level shows, from far to near. Stitches lie at -1 in front of the toy and at 1
/// behind it, the thread head at -5.
namespace Brova::Content::depth {

inline constexpr float background = 5;
inline constexpr float shadows = 2;
inline constexpr float behindToy = 0.9f;
inline constexpr float stuffing = 0.7f;
inline constexpr float backmostPart = 0.5f;
inline constexpr float betweenParts = 0.01f;
inline constexpr float eyelets = -0.3f;
inline constexpr float overThread = -2;
inline constexpr float guide = -7;
inline constexpr float camera = -20;

}  // namespace Brova::Content::depth
