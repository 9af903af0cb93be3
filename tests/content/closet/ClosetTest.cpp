/*
 * Plays the toy closet, a set of shelves where each place stands for a level and shows its stars.
 * A test writes a record of stars, sets the closet up, completes levels or taps toys, and compares
 * the shelves as a short string with one sign for each place, from the bottom up. Winning goes
 * through the closet's LevelComplete and then Show, which celebrates, opens places and starts the
 * next level by itself. Waits for the shelves or the menu therefore come before the checks that
 * depend on them.
 */
#include <gmock/gmock.h>

#include "ClosetDriver.h"
#include "content/skins/SkinCatalog.h"
#include "engine/host/App.h"
#include "engine/render/MeshRenderer.h"
#include "game/chooser/ClientLevelSystem.h"
#include "game/windows/BrovaSpecialLevelWindow.h"
#include "rewards/closet/ToysClosetFloor.h"
#include "rewards/reveal/NewSkinWindow.h"
#include "rewards/shop/BrovaSkinsWindow.h"
#include "toolkit/ECSGame/data/ECSUtils.h"

namespace Brova::Closet {
namespace {

using Testing::ClosetDriver;

// Works on a copy and hands it back. The two lists run in parallel and must be cut together, and
// the count must not exceed their length, since resize would add empty entries.
void KeepFirstLevels(LevelType type, size_t count) {
    LevelsSequence sequence = *BrovaLevelsView::instance->GetSequence(type);
    sequence.levelsReference.resize(count);
    sequence.levelNames.resize(count);
    BrovaLevelsView::instance->SetSequence(sequence);
}

std::vector<MeshRenderer*> MiniatureOf(const ToysClosetToy& toy) {
    return toy.toyContainer->FindAllInChildren<MeshRenderer>();
}

TEST(Closet, GameDoesNotOpenIt) {
    Testing::GameDriver game;
    game.FinishLevel();
    EXPECT_FALSE(ToysCloset::instance);
    EXPECT_THAT(BrovaRoot::instance->toysCloset->Toys(), testing::IsEmpty());
}

TEST(Closet, SaveWithoutARecordGetsOneAndKeepsTheRest) {
    ClosetDriver game;
    game.levels().SetLocation(7);
    // With the entity gone, the save that the relaunch reads has no closet record, as for a player
    // from before the closet.
    ECSUtils::RemoveEntity(ECSUtils::GetSingleEntity<ClosetInfo>());
    game.Relaunch();
    EXPECT_EQ(game.levelIndex(), 7);
    // -1 means that no toy is unlocked yet.
    EXPECT_EQ(game.record().GetLastUnlockedToyIndex(), -1);

    // The first argument is the key, so the third call updates toy 11 instead of adding one. Toy
    // 22, with its flag set and no stars, counts neither as played nor as unlocked.
    game.record().SetToyInfo(11, false, 1);
    game.record().SetToyInfo(22, true, 0);
    game.record().SetToyInfo(11, false, 3);
    EXPECT_EQ(game.record().Toys().size(), 2);
    EXPECT_EQ(game.record().Toys()[0].starsCount, 3);
    EXPECT_EQ(game.record().GetToysPlayedCount(), 1);
    EXPECT_EQ(game.record().GetLastUnlockedToyIndex(), 0);
}

TEST(Closet, GiftFollowsEveryFifthToyButTheLastIsNotPlaced) {
    Testing::GameDriver game;
    game.levels().SetBonusSequence(
        std::vector{LevelType::Bonus_Harder, LevelType::Bonus_FakeHoles});
    // Twenty toys would take four gifts, and four bonus levels are kept, but the expected order
    // has three. It also uses up the first bonus type before it turns to the second.
    KeepFirstLevels(LevelType::Regular, 20);
    KeepFirstLevels(LevelType::Bonus_Harder, 2);
    KeepFirstLevels(LevelType::Bonus_FakeHoles, 2);
    std::string order;
    for (const ClosetLevel& level : LoadClosetOrder()) {
        order += level.type == LevelType::Regular        ? '.'
                 : level.type == LevelType::Bonus_Harder ? 'H'
                                                         : 'F';
    }
    EXPECT_EQ(order, ".....H.....H.....F.....");
}

TEST(Closet, ToyIsPickedSewnAndBackOnItsShelfWithItsStars) {
    ClosetDriver game;
    game.StartWith({});
    // Even an empty record is given two floors of two places.
    EXPECT_EQ(game.record().Toys().size(), 4);
    EXPECT_FALSE(game.CanPress("Home"));
    game.Open();
    EXPECT_EQ(game.shelves(), "?LLL");
    // The number of stars that opens the next floor.
    EXPECT_TRUE(game.Sees("/8"));

    game.TapToy(0);
    EXPECT_FALSE(game.closet->Visible());
    EXPECT_EQ(game.levelName(), "bear");
    game.WinAndReturn();
    // The tap must have no effect: toy 2 is still locked below, and no ad has come up.
    game.TapToy(2);  // Not while it celebrates.
    game.AwaitShelves("3?LL");
    EXPECT_FALSE(game.showsAd());
    EXPECT_TRUE(game.Sees("3"));
    // With three stars the miniature shows its sewn meshes in the full toy shader.
    for (const MeshRenderer* mesh : MiniatureOf(game.toy(0))) {
        EXPECT_EQ(mesh->node().name, "Mended");
        EXPECT_EQ(mesh->material.shader, "Sewing/Toy");
    }

    // The next toy starts without a tap once the celebration is over.
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), game.nameOf(1));
    EXPECT_TRUE(game.CanPress("Home"));
    // The chooser is enabled too, but a win in the closet must not count as one of its own.
    EXPECT_EQ(ClientLevelSystem::instance->CompletedLevelsCount(), 0);

    game.Relaunch();
    // An empty list writes no stars, so what is checked here comes from the save.
    game.StartWith({});
    EXPECT_EQ(game.levelIndex(), 1);
    game.Open();
    EXPECT_EQ(game.shelves(), "3?LL");
}

TEST(Closet, SetUpStartsTheToyThatIsDueAndDoublesNothing) {
    struct Case {
        std::vector<int> stars;
        int lastPlayed, due;
        std::string shelves;
    };
    // One game serves every case, so each set-up runs on top of the one before, and anything built
    // twice would show in the floors counted below.
    ClosetDriver game;
    // Toy 1, played last with two stars, is due again. When the toy played last has its three
    // stars, the newest open one is due: place 2, 3 or 4 in the other rows.
    for (const Case& each : std::vector<Case>{{{3, 2, 0, 0}, 1, 1, "32?L"},
                                              {{3, 2, 0, 0}, 0, 2, "32?L"},
                                              {{3, 1, 1, 1}, 0, 3, "3111"},
                                              {{3, 3, 3, 3}, 3, 4, "3333?G"}}) {
        SCOPED_TRACE(each.shelves);
        game.record().SetLastPlayedToyHashcode(
            ToysClosetToy::GetHashCode(*LoadClosetOrder()[each.lastPlayed].view));
        game.StartWith(each.stars);
        EXPECT_EQ(game.levelName(), game.nameOf(each.due));
        game.Open();
        EXPECT_EQ(game.shelves(), each.shelves);
        // Two places make a floor, so "32?L" needs 2 and "3333?G" needs 3.
        EXPECT_EQ(game.closet->node().FindAllInChildren<ToysClosetFloor>().size(),
                  each.shelves.size() / 2);
    }
}

TEST(Closet, StarsOnlyGrowAndTheThirdBringsTheColours) {
    ClosetDriver game;
    game.StartWith({2, 0, 0, 0});
    // One star after two must leave the record at two, and the miniature stays faded below three.
    game.Complete(0, 1);
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 1);
    EXPECT_EQ(game.record().Toys()[0].starsCount, 2);
    EXPECT_EQ(MiniatureOf(game.toy(0)).at(0)->material.shader, "Closet/Faded");

    game.Complete(0, 3);
    game.AwaitShelves("3?LL");
    EXPECT_EQ(MiniatureOf(game.toy(0)).at(0)->material.shader, "Sewing/Toy");

    game.closet->Hide();  // Which must also call off the next level.
    // Long enough for the next level to have started if hiding had left it pending.
    game.Wait(4);
    EXPECT_EQ(game.levelName(), "");
}

TEST(Closet, StarsOpenFloorsUntilOnlyComingSoonIsLeft) {
    ClosetDriver game;
    // Five toys and the gift after them fill three floors, so the stars soon run out of floors to
    // open. The cut has to come before the closet is set up.
    KeepFirstLevels(LevelType::Regular, 5);
    game.StartWith({3, 3, 0, 0});
    // 3 + 3 + 2 makes the 8 stars that were asked for. The third floor opens with a locked toy and
    // a gift, and the goal moves on to 12.
    game.Complete(2, 2);
    game.AwaitShelves("332?LG");
    EXPECT_TRUE(game.Sees("/12"));
    EXPECT_EQ(game.record().Toys().size(), 6);
    game.WaitForMenu();

    // Brings the sum to 11, one short of the goal, so the last floor stays hidden.
    game.Complete(3, 3);
    game.WaitForMenu();
    EXPECT_FALSE(game.closet->comingSoonFloor->active());
    // The twelfth star shows the coming-soon floor, which is not counted among the three real
    // ones.
    game.Complete(4, 1);
    game.AwaitShelves("33231G");
    EXPECT_TRUE(game.closet->comingSoonFloor->active());
    EXPECT_EQ(game.closet->floors.size(), 3);
    // The camera must be free again once the celebration is over.
    EXPECT_FALSE(game.closet->camera->isLocked);
}

TEST(Closet, LockedToyCostsAVideoAndIsTheOneThatRestarts) {
    ClosetDriver game;
    game.StartWith({});
    game.Open();
    // Closing the ad early leaves the toy locked and the closet as it was.
    game.TapToy(3);
    game.CloseAd();
    game.Wait(0.5f);
    EXPECT_EQ(game.shelves(), "?LLL");

    game.TapToy(3);
    game.WatchVideo();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), game.nameOf(3));
    // A restart must take the toy that was unlocked, not the one that is next in order.
    BrovaWindows::instance->OnRestartPressed();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), game.nameOf(3));
    game.Open();
    // The toy stays open without a win, and places 1 and 2, which were passed over, stay locked.
    EXPECT_EQ(game.shelves(), "?LL?");
}

TEST(Closet, GiftIsOfferedAndOnceWonStandsOnItsShelf) {
    ClosetDriver game;
    // A star chain is the one kind of level without a toy.
    game.levels().SetBonusSequence(
        std::vector{LevelType::Bonus_StarChain, LevelType::Bonus_Harder});
    // Place 4 is the fifth toy, with the gift behind it at place 5, so completing it brings up the
    // offer.
    game.StartWith({3, 3, 3, 3, 1, 0, 0, 0});
    game.Complete(4, 1);
    game.WaitFor<BrovaSpecialLevelWindow>();
    game.Press("No thanks");
    game.WaitForMenu();
    // Declining passes over the gift's place and goes on to the toy at 6.
    EXPECT_EQ(game.levelIndex(), 6);

    game.Complete(4, 1);
    game.Press("Play bonus");
    game.WatchVideo();
    game.WaitForMenu();
    EXPECT_EQ(game.levelName(), "swan");
    EXPECT_EQ(game.levels().currLevelType, LevelType::Bonus_StarChain);

    game.closet->LevelComplete(*game.toy(5).levelView, 2);
    // Set by hand so that Show runs as it does on the way back from a bonus level.
    game.levels().isBonusLevel = true;
    game.closet->Show(/*firstShow=*/false);
    // Show has used up the completion, so it cannot be celebrated a second time.
    EXPECT_FALSE(game.closet->levelWasCompleted());
    EXPECT_EQ(game.record().Toys()[5].starsCount, 2);
    game.AwaitShelves("333312?L");
    // Since this level has no toy to copy, a single mesh stands on the shelf.
    EXPECT_THAT(MiniatureOf(game.toy(5)), testing::SizeIs(1));
}

TEST(Closet, SkinIsAnnouncedBeforeTheNextToy) {
    ClosetDriver game;
    game.StartWith({});
    // Puts a skin in waiting before the win. Its window must come first, and the next level starts
    // after the skins have been closed.
    game.closet->SetInNewSkinAvaliable(Content::SkinNamed("thread/blue"));
    game.Complete(0, 1);
    game.WaitFor<NewSkinWindow>();
    game.Press("Try it");
    game.WaitFor<BrovaSkinsWindow>();
    game.Press("Close");
    game.WaitForMenu();
    EXPECT_EQ(game.levelIndex(), 1);
}

TEST(Closet, DragCarriesTheShelvesCoastsAndPicksNothing) {
    ClosetDriver game;
    // Fourteen places fill seven floors, so the toy at 13 is on floor 6, the topmost.
    game.StartWith(std::vector(14, 1));
    game.Open();
    ToysClosetCamera& camera = *game.closet->camera;
    EXPECT_GT(camera.height(), 6 * game.closet->floorHeight);  // At the toy played last.
    camera.MoveToFloor(0, /*forced=*/true);

    // The drag begins right on a toy, which must not be picked by it.
    const Vec2 start = game.OnScreen(2);
    game.PressAt(start);
    game.GlideTo(start - Vec2(0, 400), 0.3f);
    // Holding still before the release takes the speed out of the drag, so the toy stays where the
    // finger left it, 400 pixels further.
    game.Step(2);
    game.Release();
    game.Wait(0.5f);
    EXPECT_TRUE(game.closet->Visible());
    EXPECT_NEAR(game.OnScreen(2).y, start.y - 400, 30);

    // Released while still moving, so the shelves must coast on and then come to a full stop,
    // which the exact comparison below checks.
    game.Drag({540, 1300}, {540, 900}, 0.15f);
    const float released = camera.height();
    game.Wait(2);
    const float rest = camera.height();
    EXPECT_GT(rest, released + 5);
    game.Wait(0.2f);
    EXPECT_EQ(camera.height(), rest);

    // More than enough to reach the top, where the camera must stop exactly at the last floor.
    for (int i = 0; i < 4; ++i) game.Drag({540, 1500}, {540, 400}, 0.15f);
    EXPECT_FLOAT_EQ(camera.height(), camera.minPos + 6 * game.closet->floorHeight);
    // After the drags a plain tap still picks a toy.
    game.TapToy(13);
    EXPECT_EQ(game.levelIndex(), 13);

    game.Open();
    // In this mode the key 1 sends the camera to the lowest floor, and the wait covers its move.
    App::setMode(AppMode::Develop);
    game.TapKey(Key::Digit1);
    game.Wait(1.1f);
    EXPECT_FLOAT_EQ(camera.height(), camera.minPos);
}

}  // namespace
}  // namespace Brova::Closet
