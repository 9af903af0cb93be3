#pragma once

#include <span>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "toolkit/ECSGame/components/DurableProcess.h"
#include "toolkit/Prelude.h"
#include "toolkit/animation/AnimationStoryboard.h"

namespace VelmarTools {

using SpriteList = std::vector<std::shared_ptr<Sprite>>;

struct SpriteAndShadow {
    std::shared_ptr<Sprite> pic;
    std::shared_ptr<Sprite> shadow;
};

/// A picture over its shadow, shown by images, by sprite renderers or by both.
struct ImgAndShadow {
    Ref<Image> pic;
    Ref<Image> shadow;
    Ref<SpriteRenderer> picRenderer;
    Ref<SpriteRenderer> shadowRenderer;

    void Show(const SpriteAndShadow& sprites, bool setNativeSize) const;
};

/// Flip-book animation on scaled time. Where there is no frame to show (an empty list, a start in
/// the future, an index out of range), the picture stays as it is.
namespace Sprites {

using ECSGame::DurableProcess;

inline constexpr int FPS = 30;

/// An index outside the list is logged, and returned all the same.
int AnimInd(int ind, int spritesCount, bool reverse);
int AnimInd(float progress, int spritesCount, bool reverse);
int AnimInd(float progress, int startFrame, int endFrame, bool reverse);

/// Shows frame `ind` of a list.
void ShowFrame(const ImgAndShadow& pic, const std::vector<SpriteAndShadow>& sprites, int ind);
void ShowFrame(const Ref<Image>& pic, const SpriteList& sprites, int ind);
void ShowFrame(const Ref<SpriteRenderer>& pic, const SpriteList& sprites, int ind);

/// These loop for ever from a start time.
void ShowAnimProcess(const ImgAndShadow& pic, float startTime,
                     const std::vector<SpriteAndShadow>& sprites, float speed = 1);
void ShowAnimProcess(float startTime, const Ref<Image>& pic, const SpriteList& sprites);
void ShowAnimProcess(float startTime, const Ref<SpriteRenderer>& pic, const SpriteList& sprites);

/// These follow the progress of a process, on anything that `ShowFrame` takes.
template <class Picture, class Frame>
void ShowAnimProcess(const DurableProcess& process, const Picture& pic,
                     const std::vector<Frame>& sprites, bool reverse = false) {
    if (!sprites.empty())
        ShowFrame(pic, sprites, AnimInd(process.progress(), int(sprites.size()), reverse));
}
template <class Picture, class Frame>
int ShowAnimProcess(const DurableProcess& process, const Picture& pic,
                    const std::vector<Frame>& sprites, const AnimationStoryboard& storyboard,
                    bool reverse = false) {
    const int index = storyboard.GetFrame(process.progress(), reverse);
    ShowFrame(pic, sprites, index);
    return index;
}

/// A process that lasts as long as the frames do at that speed.
DurableProcess CreateAnimProcess(int spritesCount, float speed = 1);
DurableProcess CreateAnimProcess(const AnimationStoryboard& storyBoard, float speed = 1);
template <class Frame>
DurableProcess CreateAnimProcess(const std::vector<Frame>& animSprites, float speed = 1) {
    return CreateAnimProcess(int(animSprites.size()), speed);
}

/// The frame of an icon that appears, loops with a pause before each loop, and disappears; -1 while
/// it is hidden.
int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStartFrame,
                            int appearFramesCount, int loopStartFrame, int loopFramesCount,
                            float loopWaitingDuration, int disappearStartFrame,
                            int disappearFramesCount);
/// For one list that holds the three runs of frames in turn.
int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearFramesCount,
                            int loopFramesCount, float loopWaitingDuration,
                            int disappearFramesCount);
void ShowAnimatedIco(Image& pic, const SpriteList& sprites, bool shown, float lastShownChangeTime,
                     int appearFramesCount, int loopFramesCount, float loopWaitingDuration,
                     int disappearFramesCount);
/// Notices a change of `shown` itself, and keeps its two references up to date.
void ShowAnimatedIco(Image& pic, Node& parent, bool shown, bool& prevShown,
                     float& lastShownChangeTime, float loopWaitingDuration,
                     const SpriteList& appearPics, const SpriteList& loopPics,
                     const SpriteList& disappearPics);

}  // namespace Sprites
}  // namespace VelmarTools
