/*
 * Turns time or progress into frame indices and puts the matching sprites on images and sprite
 * renderers. The looping and icon functions compute an index from the clock, use -1 for no frame,
 * and pass it to `ShowFrame`, which ignores whatever its list does not hold. The functions keep no
 * state of their own, so the caller stores the start times and calls again for each update.
 */
#include "toolkit/animation/Sprites.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace VelmarTools {

void ImgAndShadow::Show(const SpriteAndShadow& sprites, bool setNativeSize) const {
    const auto show = [&](const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
        if (!image) return;
        image->sprite = sprite;
        if (setNativeSize) image->SetNativeSize();
    };
    // The shadow depends on its picture: without `pic`, a set `shadow` is left untouched, and the
    // renderers below follow the same rule.
    if (pic) {
        show(pic, sprites.pic);
        show(shadow, sprites.shadow);
    }
    if (picRenderer) {
        picRenderer->sprite = sprites.pic;
        if (shadowRenderer) shadowRenderer->sprite = sprites.shadow;
    }
}

namespace Sprites {
namespace {

template <class List>
bool Holds(const List& list, int ind) {
    return ind >= 0 && ind < std::ssize(list);
}

// Gives -1 for an empty list, which also avoids a remainder by zero, and for a start in the
// future. After 2 seconds at speed 1, a list of 24 sprites gives 60 % 24 = 12.
int LoopingInd(float startTime, std::size_t count, float speed = 1) {
    const float elapsed = Time::time() - startTime;
    return count == 0 || elapsed < 0 ? -1 : RoundToInt(elapsed * FPS * speed) % int(count);
}

}  // namespace

int AnimInd(int ind, int spritesCount, bool reverse) {
    // In a list of 10, reversing maps index 0 to 9 and 9 to 0.
    const int result = reverse ? TruncateToInt(spritesCount - 1.0 - ind) : ind;
    if (result < 0 || result >= spritesCount) {
        Log::Info("hi, AnimInd is bad, ind = {0}, spritesCount = {1}", result, spritesCount);
    }
    return result;
}

// Progress 1 lands on the last index, not past it: with 11 sprites, 0.5 gives 5 and 1 gives 10.
// Because of the rounding, the first and last frames each cover half as much progress as the
// others.
int AnimInd(float progress, int spritesCount, bool reverse) {
    return AnimInd(RoundToInt(float(spritesCount - 1) * progress), spritesCount, reverse);
}

// `endFrame` is inclusive: 5 to 9 is 5 frames, so progress 1 gives 5 + 4 = 9, or 5 in reverse.
int AnimInd(float progress, int startFrame, int endFrame, bool reverse) {
    return startFrame + AnimInd(progress, endFrame - startFrame + 1, reverse);
}

void ShowFrame(const ImgAndShadow& pic, const std::vector<SpriteAndShadow>& sprites, int ind) {
    if (Holds(sprites, ind)) pic.Show(sprites[ind], false);
}

void ShowFrame(const Ref<Image>& pic, const SpriteList& sprites, int ind) {
    if (pic && Holds(sprites, ind)) pic->sprite = sprites[ind];
}

void ShowFrame(const Ref<SpriteRenderer>& pic, const SpriteList& sprites, int ind) {
    if (pic && Holds(sprites, ind)) pic->sprite = sprites[ind];
}

void ShowAnimProcess(const ImgAndShadow& pic, float startTime,
                     const std::vector<SpriteAndShadow>& sprites, float speed) {
    ShowFrame(pic, sprites, LoopingInd(startTime, sprites.size(), speed));
}

void ShowAnimProcess(float startTime, const Ref<Image>& pic, const SpriteList& sprites) {
    ShowFrame(pic, sprites, LoopingInd(startTime, sprites.size()));
}

void ShowAnimProcess(float startTime, const Ref<SpriteRenderer>& pic, const SpriteList& sprites) {
    ShowFrame(pic, sprites, LoopingInd(startTime, sprites.size()));
}

// The duration is for normal speed, so 60 sprites make 2 seconds; `speed` is set on the process
// and must not be divided in here as well.
DurableProcess CreateAnimProcess(int spritesCount, float speed) {
    auto process = DurableProcess::Create(float(spritesCount) / FPS);
    process.setSpeed(speed);
    return process;
}

DurableProcess CreateAnimProcess(const AnimationStoryboard& storyBoard, float speed) {
    return CreateAnimProcess(storyBoard.framesCount(), speed);
}

int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStartFrame,
                            int appearFramesCount, int loopStartFrame, int loopFramesCount,
                            float loopWaitingDuration, int disappearStartFrame,
                            int disappearFramesCount) {
    // Frames since `shown` last changed, so both the appearing and the disappearing run count from
    // 0 at that moment.
    int frame = TruncateToInt((Time::time() - lastShownChangeTime) * FPS);
    if (frame < 0) return -1;
    if (!shown) return frame < disappearFramesCount ? disappearStartFrame + frame : -1;
    if (frame < appearFramesCount) return appearStartFrame + frame;

    frame -= appearFramesCount;
    const int pause = RoundToInt(loopWaitingDuration * FPS);
    // The pause comes first in each period, and the first loop frame is held during it. With 10
    // appearing frames, 20 looped ones and a pause of 30, frame 45 becomes 35, then 35 - 30 = 5,
    // the sixth loop frame. The check avoids a remainder by zero when there are neither loop
    // frames nor a pause.
    if (const int period = loopFramesCount + pause; period != 0) frame %= period;
    return loopStartFrame + std::max(frame - pause, 0);
}

// Runs of 10, 20 and 5 frames start at 0, 10 and 30.
int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearFramesCount,
                            int loopFramesCount, float loopWaitingDuration,
                            int disappearFramesCount) {
    return GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, 0, appearFramesCount,
                                   appearFramesCount, loopFramesCount, loopWaitingDuration,
                                   appearFramesCount + loopFramesCount, disappearFramesCount);
}

void ShowAnimatedIco(Image& pic, const SpriteList& sprites, bool shown, float lastShownChangeTime,
                     int appearFramesCount, int loopFramesCount, float loopWaitingDuration,
                     int disappearFramesCount) {
    const int ind =
        GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, appearFramesCount, loopFramesCount,
                                loopWaitingDuration, disappearFramesCount);
    pic.node().SetActive(ind != -1);
    ShowFrame(pic, sprites, ind);
}

void ShowAnimatedIco(Image& pic, Node& parent, bool shown, bool& prevShown,
                     float& lastShownChangeTime, float loopWaitingDuration,
                     const SpriteList& appearPics, const SpriteList& loopPics,
                     const SpriteList& disappearPics) {
    // The change is timed by the call that first sees it, so a late call starts the animation
    // late.
    if (std::exchange(prevShown, shown) != shown) lastShownChangeTime = Time::time();
    const int appearing = int(appearPics.size());
    // The loop is numbered on from the appearing frames, which lets the index alone tell those two
    // lists apart. Disappearing frames start at 0 again, so `shown` has to be tested first below.
    const int ind = GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, 0, appearing, appearing,
                                            int(loopPics.size()), loopWaitingDuration, 0,
                                            int(disappearPics.size()));
    parent.SetActive(ind != -1);
    if (!shown) {
        ShowFrame(pic, disappearPics, ind);
    } else if (ind < appearing) {
        ShowFrame(pic, appearPics, ind);
    } else {
        ShowFrame(pic, loopPics, ind - appearing);
    }
}

}  // namespace Sprites
}  // namespace VelmarTools
