/*
 * Tests who may wear which skin and how that is kept: buying and locking, repair of an old save, a
 * world reset, the checks on the catalogue and the price of money skins. SkinsDriver runs a game
 * and turns names such as "thread/blue" into ids, which the controller of that kind understands.
 * Several tests change the saved entities or the remote config and then relaunch, because locks
 * and repairs are worked out at start.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>

#include "content/skins/SkinDescriptions.h"
#include "engine/host/Files.h"
#include "game/GameConfig.h"
#include "rewards/skins/BrovaSelectorView.h"
#include "rewards/skins/SkinFamilies.h"
#include "support/game/SkinsDriver.h"

namespace Brova {
namespace {

using Testing::SkinsDriver;

std::string Switches(bool on) {
    // Doubled braces come out as single ones in the JSON, and {0} is used twice so that both
    // features switch together.
    return fmt::format(R"({{"GiftProgressConfig": {{"IsEnabled": {0}}},
                           "QuestMissionsConfig": {{"IsEnabled": {0}}}}})",
                       on);
}

TEST(SkinController, SellsOnlyWhatIsFreeToBuyAndPaidFor) {
    SkinsDriver game(Switches(true));
    BrovaSkinController& threads = game.threads();
    const int64_t blue = game.Id("thread/blue");

    // Blue costs 100, so this is one coin short. An unaffordable skin must not count as something
    // to buy, nor be given for a video.
    game.SetCoins(99);
    EXPECT_FALSE(threads.HasSkinsToBuy()) << "skins that are locked or for a video do not count";
    EXPECT_FALSE(threads.TryBuySkin(blue));
    EXPECT_FALSE(threads.TryGetSkinForAd(blue));

    game.SetCoins(100);
    for (const char* skin : {"thread/red", "thread/hearts"}) {
        EXPECT_FALSE(threads.TryBuySkin(game.Id(skin))) << skin;
        EXPECT_FALSE(threads.TryGetSkinForAd(game.Id(skin))) << skin;
    }
    EXPECT_TRUE(threads.HasSkinsToBuy());
    threads.SelectSkin(blue);
    // Without an id the call buys the selected skin, so the selection has to come first. A
    // purchase also puts the skin on.
    EXPECT_TRUE(threads.TryBuySkin());
    EXPECT_EQ(game.coins(), 0);
    EXPECT_TRUE(game.Wears("thread/blue"));
    // A controller knows the skins of its own kind alone; an id from another kind throws instead
    // of reading as not owned.
    EXPECT_THROW(threads.IsOwned(game.Id("hand/plain")), std::out_of_range);
}

TEST(SkinController, LocksFollowTheSwitchesAtEachStartButSpareWhatIsOwned) {
    SkinsDriver game(Switches(false));
    game.Grant("thread/hearts");
    // Going on and then off shows that a lock is recomputed at each start and not saved for good.
    // The owned skin stays open in both rounds.
    for (const bool on : {true, false}) {
        Files::WriteAtomically(game.dataFolder.path() / "remote.json", Switches(on));
        game.Relaunch();
        EXPECT_EQ(game.IsLocked("thread/tape"), on);
        EXPECT_EQ(game.IsLocked("background/picnic"), on);
        EXPECT_FALSE(game.IsLocked("thread/hearts"));
        EXPECT_FALSE(game.threads().IsForAd(game.Id("thread/hearts")));
    }
}

TEST(SkinController, ASaveFromAnotherCatalogueIsBroughtInLine) {
    SkinsDriver game;
    const int count = game.threads().SkinsCount();
    constexpr int64_t retired = 987;
    game.Grant("thread/gold");
    // The save is damaged in four ways: an owned skin that the catalogue lacks, that skin as the
    // active one, a missing thread, and a whole kind without its controller entity.
    ECSUtils::CreateEntity(BrovaSkinId{retired}, BrovaLineSkin{}, SkinOwned{});
    ECSUtils::SetComponentData(game.threads().entity(), ActiveSkinId{retired});
    ECSUtils::RemoveEntity(game.threads().GetSkinEntity(game.Id("thread/violet")));
    ECSUtils::RemoveEntity(game.KindOf("hand/plain").entity());

    game.Relaunch();
    // One skin too many and one too few cancel out in this count, so it proves little alone. The
    // checks on violet and on the worn skin show that both were put right.
    EXPECT_EQ(game.threads().SkinsCount(), count);
    EXPECT_TRUE(game.Wears("thread/red"));
    EXPECT_TRUE(game.Owns("thread/gold"));
    EXPECT_TRUE(game.threads().CanGetForAd(game.Id("thread/violet")));
    EXPECT_TRUE(game.Wears("hand/plain"));
    EXPECT_EQ(game.KindOf("hand/plain").SkinsCount(), 5);
}

TEST(SkinController, AWorldResetStartsAfresh) {
    SkinsDriver game;
    const int count = game.threads().SkinsCount();
    game.Grant("thread/laser");
    BrovaRoot::instance->ResetWorld();
    game.Wait(1);
    // The count would double if the reset left old skin entities beside the new ones.
    EXPECT_EQ(game.threads().SkinsCount(), count);
    EXPECT_TRUE(game.Wears("thread/red"));
    EXPECT_FALSE(game.Owns("thread/laser"));
}

TEST(SkinCatalog, RefusesWhatWouldBreakASave) {
    const auto read = [](std::string_view threads) {
        constexpr std::string_view one = R"([{"id": 1, "startClaimed": true}])";
        // Hands and backgrounds are given one valid skin, so a refusal can come only from the
        // threads under test.
        Content::ReadSkinDescriptions(
            fmt::format(R"({{"threads": {0}, "hands": {1}, "backgrounds": {1}}})", threads, one));
    };
    Testing::SceneDriver run;
    EXPECT_NO_THROW(read(R"([{"id": 1, "startClaimed": true}, {"id": 2}])"));
    // The refused lists in turn: an id used twice, no skin owned at the start, and a starting skin
    // that is also locked.
    for (const char* threads : {R"([{"id": 1, "startClaimed": true}, {"id": 1}])", R"([{"id": 1}])",
                                R"([{"id": 1, "startClaimed": true, "lockType": "Key"}])"}) {
        EXPECT_THROW(read(threads), std::runtime_error) << threads;
    }
}

TEST(SkinCatalog, MissingAndRepeatedIdsAreReplaced) {
    Testing::SceneDriver run;
    BrovaItemViewConfig items[3];
    items[0].id = items[1].id = 7;
    IdContainer* list[] = {&items[0], &items[1], &items[2]};
    IdHandler::CheckListIds(list);
    EXPECT_EQ(items[0].id, 7);
    // Four different values in the set mean that the second 7 and the missing id were replaced by
    // new ids, distinct from each other and from noId. The first holder of 7 keeps it, so saved
    // references stay valid.
    EXPECT_EQ(std::set<int64_t>({noId, 7, items[1].id, items[2].id}).size(), 4u);
}

TEST(MoneySkins, ThePriceDoublesUntilItSaturates) {
    SkinsDriver game;
    constexpr int most = std::numeric_limits<int>::max();
    // The first is free, then the price is 200 * 2^(n - 1): 3 unlocked gives 200 * 4 = 800. At 25
    // it would be 200 * 2^24 = 3,355,443,200, above the int maximum of 2,147,483,647, so it stops
    // there. 200 checks that a huge exponent does not wrap round.
    for (const auto& [unlocked, price] :
         {std::pair{0, 0}, {1, 200}, {3, 800}, {25, most}, {200, most}}) {
        EXPECT_EQ(BrovaRoot::instance->moneySkin->GetSkinPrice(unlocked), price) << unlocked;
    }
}

TEST(MoneySkins, TheSelectorSwitchesTheViewsThatAreLeft) {
    SkinsDriver game;
    Node& holder = Node::Create("Views");
    Node& gone = holder.AddChild("Gone").Add<BrovaSkinView>().node();
    auto& view = holder.Add<BrovaSkinView>();
    view.skins = {holder.AddChild("First"), holder.AddChild("Second")};
    holder.Add<BrovaSelectorView>();
    game.Step();
    EXPECT_FALSE(view.skins[1]->active());

    // The view is destroyed after a frame in which the selector could find it. The next switch
    // must pass over it and still reach the view that remains.
    DestroyNow(gone);
    BrovaRoot::instance->moneySkin->ActivateSkin(1);
    game.Step();
    EXPECT_FALSE(view.skins[0]->active());
    EXPECT_TRUE(view.skins[1]->active());
}

}  // namespace
}  // namespace Brova
