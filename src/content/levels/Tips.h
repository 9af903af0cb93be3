#pragma once

#include "game/Prelude.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace Sewing {
class SewingNeedle;
class SewingNeedle1;
}  // namespace Sewing

namespace Brova::Content {

/// The values of `GameConfig::threadHead`.
enum ThreadHeadModel { noHead, ballHead, arrowHead, needleHead };

/// Gives a thread head, which is alone on its node, its models.
void DressThreadHead(SewingNeedle1& head, Camera& camera);

/// The needle that is pushed through each hole.
SewingNeedle& AddNeedle(Node& level);

}  // namespace Brova::Content
