/*
 * Checks through the log and the recorded vibrations that a request has an effect only on a
 * suitable device with the player's setting on.
 */
#include "toolkit/haptics/Haptic.h"

#include <gtest/gtest.h>

#include "toolkit/ToolkitDriver.h"

namespace VelmarTools {
namespace {

TEST(Haptic, VibratesOnlyOnAPhoneWhosePlayerSwitchedItOn) {
    Testing::ToolkitDriver game;
    Device::facts().kind = DeviceKind::Android;
    Device::facts().hasVibrator = true;
    Haptic::settings().log = true;
    Haptic::Vibrate(HapticType::Light);
    EXPECT_EQ(
        game.log.Count("Haptic.Vibrate(Light) called (enabled=False). Is haptic enabled: True"), 1);

    Haptic::setOn(true);
    Haptic::Vibrate();
    Haptic::Vibrate(HapticType::Heavy);
    Device::facts().kind = DeviceKind::Desktop;
    Haptic::Vibrate();
    // The setting reads as off on a desktop although it was switched on. The two recorded values
    // come from the default and heavy calls on the phone, so the earlier light one and the desktop
    // one left nothing.
    EXPECT_FALSE(Haptic::on());
    EXPECT_EQ(Device::recentVibrations(), (std::vector{50, 60}));
}

}  // namespace
}  // namespace VelmarTools
