/*
 * Checks preference-backed values: defaults before a write, round trips across a relaunch, the raw
 * form in the store, and keys that hold something else. Wrappers find their value by key, so two
 * of them, or a raw Preferences call, can look at the same entry.
 */
#include "toolkit/prefs/InPrefs.h"

#include <gtest/gtest.h>

#include "toolkit/ToolkitDriver.h"
#include "toolkit/haptics/Haptic.h"
#include "toolkit/serialization/BinaryStream.h"

namespace VelmarTools {
namespace {

TEST(InPrefs, ValuesSurviveARelaunchInTheirEncodings) {
    Testing::ToolkitDriver game;
    const BoolInPrefs flag("flag", true);
    const FloatInPrefs volume("volume", 1);
    const StringInPrefs name("name", "nobody");
    const EnumInPrefs<HapticType> strength("strength", HapticType::Light);
    EXPECT_TRUE(flag);
    EXPECT_EQ(strength.value(), HapticType::Light);
    // Reading a default does not write it.
    EXPECT_FALSE(Preferences::Has("flag"));

    flag.setValue(false);
    volume.setValue(0.1f);
    name.setValue("Zoë");
    strength.setValue(HapticType::Heavy);
    PlayerPrefsUtils::SetDouble("double", 1.0);
    game.Relaunch();

    EXPECT_FALSE(flag);
    // False is stored as the int 0, so the default 7 is not used.
    EXPECT_EQ(IntInPrefs("flag", 7).value(), 0);
    EXPECT_EQ(volume.value(), 0.1f);
    EXPECT_EQ(name.value(), "Zoë");
    EXPECT_EQ(strength.value(), HapticType::Heavy);
    EXPECT_EQ(Preferences::GetString("strength"), "Heavy");
    EXPECT_EQ(PlayerPrefsUtils::GetDouble("double", 0), 1.0);
    EXPECT_EQ(Preferences::GetString("double"), "AAAAAAAA8D8=");
}

TEST(InPrefs, ForeignValuesAreNotMistakenForOurs) {
    Testing::ToolkitDriver game;
    Preferences::SetInt("key", 2);
    // An existing 2 reads as false; the default true does not apply once the key is present.
    EXPECT_FALSE(BoolInPrefs("key", true));

    const EnumInPrefs<HapticType> strength("key", HapticType::Light);
    // 9 has no named member, yet it must come back unchanged.
    strength.setValue(HapticType{9});
    EXPECT_EQ(strength.value(), HapticType{9});
    // The first text differs from the member Heavy by case, and the last is a number beyond the
    // int range.
    for (const char* text : {"heavy", "AAAA", "99999999999"}) {
        Preferences::SetString("key", text);
        EXPECT_THROW(strength.value(), std::invalid_argument) << text;
        EXPECT_THROW(PlayerPrefsUtils::GetDouble("key", 0), FormatError) << text;
    }
}

}  // namespace
}  // namespace VelmarTools
