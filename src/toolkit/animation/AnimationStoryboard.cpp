/*
 * Expands ranges of frames into one flat list at first use and answers lookups from it by progress
 * or by index. Later edits to `items` have no effect on that list.
 */
#include "toolkit/animation/AnimationStoryboard.h"

#include "toolkit/animation/Sprites.h"

namespace VelmarTools {

void AnimationStoryboard::InitIfNeeded() const {
    if (inited()) return;
    frames_.emplace();
    for (const Item& item : items) {
        const int step = item.startFrame < item.endFrame ? 1 : -1;
        // The length of one pass. A range from 3 to 1 with 2 repeats has 6 frames, a length of 3
        // and a step of -1, which gives 3, 2, 1, 3, 2, 1.
        const int length = item.frames() / item.repeats();
        for (int i = 0; i < item.frames(); ++i)
            frames_->push_back(item.startFrame + step * (i % length));
    }
}

const std::vector<int>& AnimationStoryboard::frames() const {
    InitIfNeeded();
    return *frames_;
}

int AnimationStoryboard::GetFrame(float progress, bool reverse) const {
    // `AnimInd` has already applied `reverse`, so the inner call passes false; passing it on would
    // turn the order back.
    return frames().empty() ? -1
                            : GetFrame(Sprites::AnimInd(progress, framesCount(), reverse), false);
}

int AnimationStoryboard::GetFrame(int ind, bool reverse) const {
    if (ind < 0 || ind >= framesCount()) return -1;
    return frames()[Sprites::AnimInd(ind, framesCount(), reverse)];
}

}  // namespace VelmarTools
