#pragma once

#include <cstdlib>
#include <optional>
#include <vector>

namespace VelmarTools {

/// An order of frames, given as ranges that run forwards or backwards and may repeat.
class AnimationStoryboard {
public:
    struct Item {
        int startFrame = 0;
        int endFrame = 0;
        int _repeats = 1;

        int repeats() const { return _repeats < 2 ? 1 : _repeats; }
        int frames() const { return repeats() * (std::abs(endFrame - startFrame) + 1); }
    };

    /// Read once, at first use.
    std::vector<Item> items;

    bool inited() const { return frames_.has_value(); }
    void InitIfNeeded() const;
    const std::vector<int>& frames() const;
    int framesCount() const { return int(frames().size()); }

    /// Both give -1 for a position outside the storyboard.
    int GetFrame(float progress, bool reverse) const;
    int GetFrame(int ind, bool reverse) const;

private:
    mutable std::optional<std::vector<int>> frames_;
};

}  // namespace VelmarTools
