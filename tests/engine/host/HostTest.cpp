/*
 * Tests the screen area, the frame timing and the links that may be opened.
 */
#include <gmock/gmock.h>

#include "engine/host/Device.h"
#include "engine/host/FramePacer.h"
#include "engine/host/GlWindow.h"
#include "support/SceneDriver.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

TEST(FitScreen, OnlyAWindowWiderThanAPhoneGetsBars) {
    EXPECT_EQ(FitScreen({540, 960}), (Viewport{0, 0, 540, 960}));
    EXPECT_EQ(FitScreen({1080, 2340}), (Viewport{0, 0, 1080, 2340}));
    // The height decides: 720 * 9 / 16 = 405 wide, and half of the remaining 875 is rounded down
    // to 437.
    EXPECT_EQ(FitScreen({1280, 720}), (Viewport{437, 0, 405, 720}));
    EXPECT_EQ(FitScreen({0, 0}), (Viewport{0, 0, 1, 1}));
}

TEST(FramePacer, KeepsItsBeatAndDoesNotHurryAfterAStall) {
    FramePacer pacer;
    const auto start = pacer.NextFrame(FramePacer::Clock::time_point(1h), 50);
    EXPECT_EQ(pacer.NextFrame(start + 3ms, 50), start + 20ms);
    // At 50 frames a second the beat is 20 ms, so a frame ready at 31 waits for 40.
    EXPECT_EQ(pacer.NextFrame(start + 31ms, 50), start + 40ms);
    // After the stall the beat starts again from now, without making up missed frames. At 25 a
    // second the next is due 40 ms later.
    EXPECT_EQ(pacer.NextFrame(start + 500ms, 50), start + 500ms);
    EXPECT_EQ(pacer.NextFrame(start + 501ms, 25), start + 540ms);
}

TEST(Device, OpensOnlyWebAndMailLinks) {
    Testing::SceneDriver driver;
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "", "https://a\n.example"}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Device::OpenUrl("mailto:a@b.example?subject=Hi"));
    EXPECT_THAT(Device::recentUrls(), testing::ElementsAre("mailto:a@b.example?subject=Hi"));
}

}  // namespace
