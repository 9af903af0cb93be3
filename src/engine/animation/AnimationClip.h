#pragma once

#include <functional>
#include <string>

namespace Engine {

class Node;

/// A movement as a function of time. A clip is shared between copies of a tree, so `pose` reaches
/// everything through the node that it is given and captures none.
struct AnimationClip {
    std::string name;
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::function<void(Node& node, float seconds)> pose;

    /// Poses the node. Past its end a clip starts over or holds its last pose.
    void Sample(Node& node, float seconds) const;
};

}  // namespace Engine
