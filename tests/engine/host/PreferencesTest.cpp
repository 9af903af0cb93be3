/*
 * Tests that preferences keep their types and survive quitting, the background, damaged files and
 * a full disk. Relaunch goes through a normal quit, while KillAndRelaunch gives no chance to save.
 */
#include "engine/host/Preferences.h"

#include <gmock/gmock.h>

#include "engine/host/Files.h"
#include "support/SceneDriver.h"

namespace {

using namespace Engine;
using Testing::SceneDriver;

TEST(Preferences, KeepTheirTypesAndAreSavedOnQuitAndInTheBackground) {
    SceneDriver driver;
    Preferences::SetInt("int", -7);
    // A whole number stored as a float must come back as one, so GetInt below gives its default of
    // 5.
    Preferences::SetFloat("whole", 2);
    Preferences::SetFloat("tenth", 0.1f);
    Preferences::SetFloat("infinite", INFINITY);
    Preferences::SetString("text", "\"é\"\n");
    // Neither this byte nor the infinity above has a form in JSON, and they must not spoil the
    // saving of the others.
    Preferences::SetString("not text", "\xff");
    driver.Relaunch();
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
    EXPECT_EQ(Preferences::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(Preferences::GetString("text"), "\"é\"\n");

    Preferences::Remove("int");
    // The removal has to be saved here, because the kill that follows saves nothing.
    driver.VisitBackground();
    driver.KillAndRelaunch();
    EXPECT_FALSE(Preferences::Has("int"));
}

TEST(Preferences, EachDamagedFileIsKeptAsideAndTheDefaultsAreUsed) {
    SceneDriver driver;
    // The last text is valid JSON, but its nested object makes the whole file count as damaged, so
    // "a" is not taken from it either.
    for (const char* damaged : {"", "{\"a\": 1", "[1]", "{\"a\": 1, \"b\": {}}"}) {
        SCOPED_TRACE(damaged);
        Files::WriteAtomically(driver.dataFolder / "preferences.json", damaged);
        driver.KillAndRelaunch();
        EXPECT_EQ(Preferences::GetInt("a", 3), 3);
        EXPECT_EQ(driver.log.TakeErrors("preferences.json"), 1);
    }
    EXPECT_EQ(Files::List(driver.dataFolder.path(), "*.bad*").size(), 4u);
}

TEST(Preferences, AFailedWriteIsLoggedAndTriedAgain) {
    SceneDriver driver;
    Preferences::SetInt("a", 1);
    {
        // Every step of a write fails until the end of this block. The value must stay pending, so
        // that the quit in Relaunch can save it.
        const Files::WriteInterceptor diskFull([](auto, const auto&) { return ENOSPC; });
        driver.VisitBackground();
    }
    EXPECT_EQ(driver.log.TakeErrors("No space"), 1);
    driver.Relaunch();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

}  // namespace
