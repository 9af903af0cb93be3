/*
 * Tests the skin controllers without their windows: buying at random for money, earning skins by
 * progress, and restoring both from a save. Rack turns a family into a short text, so that locks
 * and the active skin are compared in one step. Complete plays one full round of progress and its
 * answer.
 */
#include "StateDriver.h"

namespace VelmarTools::ECSGame {
namespace {

/// One character for each skin: '#' when it is locked, '*' when unlocked and active.
std::string Rack(const SkinsController& family) {
    std::string rack;
    for (int ind = 0; ind < family.skinsCount(); ++ind) {
        // The lock is tested first, so a locked skin shows '#' even when it is the active one.
        rack += family.IsLocked(ind) ? '#' : ind == family.activeSkinInd() ? '*' : '-';
    }
    return rack;
}

void Complete(bool unlocked) {
    // One ad adds 120 percent, enough to complete a skin in a single call.
    StateDriver::progressSkins().GiveAdProgress();
    StateDriver::progressSkins().UnlockOrLooseSkin(unlocked);
}

TEST(MoneySkins, AreBoughtAtRisingPricesUntilNoneIsLocked) {
    StateDriver game;
    MoneySkinController& skins = game.moneySkins();
    game.money().AddMoney(99, false);
    skins.BuyRandomSkin();
    EXPECT_EQ(Rack(skins), "*###");

    game.money().AddMoney(1, false);
    skins.BuyRandomSkin();
    EXPECT_THAT(Rack(skins), testing::AnyOf("-*##", "-#*#", "-##*"));

    game.money().AddMoney(1000, false);
    // Two skins are still locked and cost 200 and 300; the remaining three calls find nothing to
    // sell and take no money, so 500 of the 1000 is left.
    for (int i = 0; i < 5; ++i) skins.BuyRandomSkin();
    EXPECT_FALSE(skins.anySkinLocked());
    EXPECT_EQ(game.money().amount(), 500);
}

TEST(ProgressSkins, TakeTurnsAsTheTargetUntilNoneIsLeft) {
    StateDriver game;
    SampleProgressSkins& skins = game.progressSkins();
    for (int i = 0; i < 3; ++i) skins.GiveWinProgress();
    // Three wins make 90 percent, and an incomplete skin cannot be taken, so its progress stays.
    skins.UnlockOrLooseSkin(true);
    EXPECT_FLOAT_EQ(skins.GetProgress(0), 0.9f);
    skins.GiveAdProgress();
    EXPECT_EQ(skins.percents(), 210);
    EXPECT_EQ(skins.GetProgress(0), 1);
    // The surplus above 100 percent does not spill over to the next skin.
    EXPECT_EQ(skins.GetProgress(1), 0);

    // The target goes round the locked skins: passing over 1 leads to 3, and after 3 it returns to
    // 1. Passing over the last locked skin keeps it as the target, and -1 means none is left.
    const struct {
        bool unlocked;
        const char* rack;
        int target;
    } turns[] = {{true, "*#-#", 1},  {false, "*#-#", 3}, {true, "-#-*", 1},
                 {false, "-#-*", 1}, {true, "-*--", -1}, {true, "-*--", -1}};
    for (const auto& [unlocked, rack, target] : turns) {
        Complete(unlocked);
        EXPECT_EQ(Rack(skins), rack);
        EXPECT_EQ(skins.skinIndToUnlock(), target);
        EXPECT_EQ(skins.percents(), 0);
    }
}

TEST(Skins, ASaveIsCompletedWithNewSkinsAndFamilies) {
    StateDriver game;
    for (int i = 0; i < 3; ++i) Complete(true);
    game.progressSkins().GiveWinProgress();  // With no skin left to aim at.
    // Removes the money family from the save, so the relaunch has to create it afresh as "*###".
    ECSUtils::RemoveEntity(game.moneySkins().entity());
    // Applies at the relaunch: two skins are added to the four saved ones. Skin 4 starts unlocked,
    // so 5 becomes the target and receives the 30 percent earned while there was none.
    game.setup = [](Node& scene, SampleRoot&) {
        auto& items = scene.FindInChildren<ProgressSkinsViewConfig>(Inactive::Include)->items;
        items.resize(6);
        items[4].startUnlocked = true;
    };
    game.Relaunch();
    EXPECT_EQ(Rack(game.moneySkins()), "*###");
    EXPECT_EQ(Rack(game.progressSkins()), "---*-#");
    EXPECT_EQ(game.progressSkins().skinIndToUnlock(), 5);
    EXPECT_EQ(game.progressSkins().percents(), 30);
}

}  // namespace
}  // namespace VelmarTools::ECSGame
