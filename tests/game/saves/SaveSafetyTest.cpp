/*
 * Checks that trouble with a save does not cost the player the file: a write that stops halfway, a
 * file that is damaged, oversized or from a newer game, a world that the game rejects, and a mail
 * that fails. Tests place a file through SaveDriver, make a chosen step fail or kill the process
 * through Files::WriteInterceptor, and then compare the save, the copies set aside as .bad, .bad2
 * and .bad3, the log and the mails. The amount of coins tells which of two files was loaded, the
 * old or the new.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <ranges>

#include "engine/host/App.h"
#include "game/saves/SaveDriver.h"
#include "toolkit/ECSGame/components/MoneyComponents.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace Brova {
namespace {

using Files::WriteStep;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The coins in the current sample. They differ from newCoins, so the amount after a relaunch shows
// which file is in place.
constexpr double oldCoins = 1000 + dataVersion;
constexpr double newCoins = 5;
// In the order of a write. SetAside is left out, since it belongs to moving a refused file away
// and has its own test below.
constexpr WriteStep writeSteps[] = {WriteStep::Create, WriteStep::Write,  WriteStep::Sync,
                                    WriteStep::Close,  WriteStep::Rename, WriteStep::SyncFolder};

// The same encoding that mails carry and that ApplySaveFromStr takes.
std::string Base64(const std::string& file) {
    return SerializationUtils::EncodeToString(Bytes(file.begin(), file.end()));
}

// The current sample with other words at its start.
std::string WithHeader(char version, char check) {
    std::string file = SaveDriver::SaveOfVersion(dataVersion);
    // Bytes 0 and 4 start two words that must agree: 99 and 99 are read as version 99, while
    // dataVersion and 1 give no valid version.
    file[0] = version;
    file[4] = check;
    return file;
}

// "TipsCount" becomes "HintCount", of equal length, so the lengths and offsets in the file still
// hold and just the name is unknown. A sample without that name makes replace throw
// std::out_of_range.
std::string WithRenamedType(int version) {
    std::string file = SaveDriver::SaveOfVersion(version);
    return file.replace(file.find("TipsCount"), 4, "Hint");
}

// Afterwards the file still has oldCoins and the world has newCoins, until SaveWorld is called. A
// failed ASSERT leaves this helper but not the test that called it.
void LoadAndSpend(SaveDriver& game) {
    game.PutSave(game.SaveOfVersion(dataVersion));
    ASSERT_TRUE(Serialization::TryLoadWorld());
    game.The<PlayerMoney>().amount = newCoins;
}

// Only the last step comes after the new file has taken the old one's place.
void ExpectAWholeSaveAfter(WriteStep step, SaveDriver& game) {
    game.KillAndRelaunch();
    ASSERT_TRUE(Serialization::TryLoadWorld());
    EXPECT_EQ(game.The<PlayerMoney>().amount, step == WriteStep::SyncFolder ? newCoins : oldCoins);
}

// Whether it loaded. When not, the file must have been kept.
bool LoadDamaged(SaveDriver& game, const std::string& file) {
    game.PutSave(file);
    const bool loaded = Serialization::TryLoadWorld();
    game.log.TakeErrors("");
    // A file that loaded must still be in place unchanged, and a refused one must have moved to
    // .bad with the same bytes.
    EXPECT_EQ(game.File(loaded ? "" : ".bad"), file);
    // Frees the name for the next call; otherwise the next refused file would become .bad2 and the
    // check above would read the old one.
    std::filesystem::remove(game.dataFolder / "SaveWorld.dat.bad");
    return loaded;
}

// From the latest line that sets a save aside: the new name, and why.
std::string SetAsideLine(const SaveDriver& game) {
    constexpr std::string_view start = "The save did not load and is kept as ";
    for (const auto& message : game.log.messages() | std::views::reverse) {
        if (message.text.starts_with(start)) {
            // The rest of the message is a path, then a colon and the cause. filename() keeps what
            // follows the last slash, for example "SaveWorld.dat.bad: it cannot be read", so a
            // cause with a slash in it would be cut.
            return std::filesystem::path(message.text.substr(start.size())).filename().string();
        }
    }
    // Matches none of the expected lines, so a missing message fails the caller's check.
    return "";
}

TEST(SaveSafety, AFailureAtAnyStepOfAWriteLogsOnceAndLeavesAWholeSave) {
    for (const WriteStep failing : writeSteps) {
        SCOPED_TRACE(static_cast<int>(failing));
        SaveDriver game;
        LoadAndSpend(game);
        // A value other than 0 is the errno with which the step fails, and 0 lets it go on.
        Files::WriteInterceptor fail(
            [&](WriteStep step, auto&) { return step == failing ? ENOSPC : 0; });
        Serialization::SaveWorld();
        // By SyncFolder the new file already has its name, so the save counts as made and the log
        // gets a warning about power cuts in place of an error.
        const bool saved = failing == WriteStep::SyncFolder;
        EXPECT_EQ(game.log.TakeErrors("No space left"), saved ? 0 : 1);
        EXPECT_EQ(game.log.Count("The game was saved, but may not survive a power cut"), saved);
        ExpectAWholeSaveAfter(failing, game);
    }
}

TEST(SaveSafety, AKillAtAnyStepOfAWriteLeavesAWholeSave) {
    for (const WriteStep fatal : writeSteps) {
        SCOPED_TRACE(static_cast<int>(fatal));
        SaveDriver game;
        LoadAndSpend(game);
        Files::WriteInterceptor kill(
            [&](WriteStep step, auto&) { return step == fatal ? raise(SIGKILL) : 0; });
        // EXPECT_EXIT runs the save in a child process, so SIGKILL ends that child and the test
        // goes on with the files it left behind.
        EXPECT_EXIT(Serialization::SaveWorld(), testing::KilledBySignal(SIGKILL), "");
        ExpectAWholeSaveAfter(fatal, game);
    }
}

TEST(SaveSafety, ASaveThatDoesNotLoadIsKeptAndMailedWhenItIsBroken) {
    struct Case {
        std::string file;
        // Part of the error that must be logged once, or empty where none with such a text is
        // expected.
        std::string error;
        // Whether the failure counts as a failing migration, which also decides if a release build
        // mails the file.
        bool broken;
        std::string cause;  ///< As the line that sets the file aside gives it.
    };
    // Eight bytes of 0xFF are enough to be read as a header and are refused for their version,
    // while the five bytes of "short" end too early and count as broken.
    const std::vector<Case> cases = {
        {WithHeader(dataVersion, 1), "", false, "its header holds no valid version"},
        {std::string(8, '\xFF'), "", false, "its header holds no valid version"},
        {WithHeader(99, 99), "is newer than current game version", false,
         "it comes from a newer game, of data version 99"},
        {WithRenamedType(12), "save is done not on verson 12", false,
         "it cannot be migrated from data version 12"},
        {"short", "The data ends early at ", true, "The data ends early"},
        {WithRenamedType(dataVersion), "save is invaid, UnversionedToVersioned failed", true,
         "its records do not fit the game's types"},
    };
    for (const auto& [file, error, broken, cause] : cases) {
        // Both modes run because a broken save is mailed in Release alone.
        for (const AppMode mode : {AppMode::Release, AppMode::Test}) {
            SCOPED_TRACE(error);
            SaveDriver game;
            App::setMode(mode);
            std::vector<std::pair<std::string, std::string>> mails;
            Serialization::SetMailer(
                [&](auto title, auto body) { mails.emplace_back(title, body); });
            game.PutSave(file);

            EXPECT_FALSE(Serialization::TryLoadWorld());
            EXPECT_EQ(Serialization::migrationFailing(), broken);
            EXPECT_THAT(SetAsideLine(game), testing::StartsWith("SaveWorld.dat.bad: " + cause));
            EXPECT_EQ(game.log.TakeErrors(error), error.empty() ? 0 : 1);
            game.log.TakeErrors("");
            if (broken && mode == AppMode::Release) {
                // The mail must carry the file as it was found, byte for byte, not a new save of
                // the world.
                EXPECT_THAT(mails, ElementsAre(Pair("Broken save", Base64(file))));
            } else {
                EXPECT_THAT(mails, IsEmpty());
            }

            // After a refusal the game must still be able to save: the new file takes the usual
            // name, loads again, and leaves the one set aside untouched.
            Serialization::SaveWorld();
            EXPECT_EQ(game.File(".bad"), file);
            EXPECT_TRUE(Serialization::TryLoadWorld());
        }
    }
}

TEST(SaveSafety, NoSaveIsNoFailureAndAnUnreadableOneIsKept) {
    SaveDriver game;
    EXPECT_FALSE(Serialization::TryLoadWorld());
    // A first run without a file returns false like a failure, but must log nothing.
    EXPECT_THAT(game.log.messages(), IsEmpty());
    EXPECT_ANY_THROW(Serialization::SendSaveToDeveloper("from debug panel"));

    // A directory at the save's path exists but cannot be read as a file. It is set aside whole,
    // like a refused save.
    std::filesystem::create_directory(Serialization::path());
    EXPECT_FALSE(Serialization::TryLoadWorld());
    EXPECT_FALSE(Serialization::migrationFailing());
    EXPECT_TRUE(is_directory(game.dataFolder / "SaveWorld.dat.bad"));
    EXPECT_EQ(SetAsideLine(game), "SaveWorld.dat.bad: it cannot be read: Is a directory");

    // Sparse, so it takes no room unless somebody reads it.
    game.PutSave(game.SaveOfVersion(dataVersion));
    // 100 << 20 is 100 MiB, well past the limit of 16 MiB. The file still begins with a valid
    // sample, so its size alone is the ground for refusing it.
    resize_file(Serialization::path(), 100 << 20);
    EXPECT_FALSE(Serialization::TryLoadWorld());
    // The directory from the step above still holds the name .bad.
    EXPECT_TRUE(exists(game.dataFolder / "SaveWorld.dat.bad2"));
    EXPECT_EQ(SetAsideLine(game),
              "SaveWorld.dat.bad2: it is larger than the 16 MiB that a save may take");

    Files::WriteAtomically(game.dataFolder / "notes.txt", "Not a save at all");
    // The link is followed, so the text in notes.txt is what gets judged, and the set-aside name
    // goes on to .bad3.
    std::filesystem::create_symlink(game.dataFolder / "notes.txt", Serialization::path());
    EXPECT_FALSE(Serialization::TryLoadWorld());
    EXPECT_EQ(SetAsideLine(game), "SaveWorld.dat.bad3: its header holds no valid version");
}

TEST(SaveSafety, AWorldThatTheGameRejectsIsKeptBesideEarlierOnesEvenWhenTheMailFails) {
    SaveDriver game;
    // Takes the first name, so the rejected save has to find another and leave this one alone.
    Files::WriteAtomically(game.dataFolder / "SaveWorld.dat.bad", "first");
    LoadAndSpend(game);
    Serialization::SetMailer([](auto, auto) { throw std::runtime_error("no mail today"); });

    // Nothing here catches, so an exception from the mailer must be caught and logged inside.
    Serialization::RejectLoadedWorld("two players");
    Serialization::SaveWorld();
    EXPECT_EQ(game.log.TakeErrors("two players"), 1);
    EXPECT_EQ(game.log.TakeErrors("no mail today"), 1);
    EXPECT_EQ(game.File(".bad"), "first");
    // The file as it was loaded, with oldCoins, not the world in memory that has newCoins.
    EXPECT_EQ(game.File(".bad2"), game.SaveOfVersion(dataVersion));
}

TEST(SaveSafety, NothingIsSavedOverAFileUntilItCanBeSetAside) {
    SaveDriver game;
    const std::string file = WithHeader(dataVersion, 1);
    game.PutSave(file);
    {
        Files::WriteInterceptor fail(
            [](WriteStep step, auto&) { return step == WriteStep::SetAside ? EACCES : 0; });
        EXPECT_FALSE(Serialization::TryLoadWorld());
        Serialization::SaveWorld();
        // One from the load and one from the save, which tries again to move the file and, on
        // failing, writes nothing.
        EXPECT_EQ(game.log.TakeErrors("Cannot set aside"), 2);
        EXPECT_EQ(game.File(), file);
    }
    // With the interceptor gone, the save first moves the refused file away and then writes its
    // own.
    Serialization::SaveWorld();
    EXPECT_EQ(game.File(".bad"), file);
    EXPECT_TRUE(Serialization::TryLoadWorld());
}

TEST(SaveSafety, OnlyValidTextReplacesTheFile) {
    SaveDriver game;
    const std::string file = game.SaveOfVersion(3);
    Serialization::ApplySaveFromStr(Base64(file));
    // The text has to be checked before the file is touched, or a failure here would cost the
    // version 3 save just applied.
    for (const char* text : {"", " ", "not Base64!"}) {
        EXPECT_THROW(Serialization::ApplySaveFromStr(text), FormatError) << text;
    }
    EXPECT_EQ(game.File(), file);
}

TEST(SaveSafety, EveryTruncationIsRefusedAndKept) {
    SaveDriver game;
    const std::string file = game.SaveOfVersion(dataVersion);
    // Starts at size 0: an empty file is refused and kept, unlike a missing one, which is no
    // failure.
    for (size_t size = 0; size < file.size(); ++size) {
        ASSERT_FALSE(LoadDamaged(game, file.substr(0, size))) << size;
    }
}

TEST(SaveSafety, MutatedSavesLoadOrAreKept) {
    SaveDriver game;
    // A fixed seed gives the same mutations on each run, so a failure can be repeated.
    std::mt19937 random(1);
    int loaded = 0;
    for (const int version : {1, 8, 14, dataVersion}) {
        const std::string file = game.SaveOfVersion(version);
        // Four versions with 250 files each make 1000 loads; a true result adds 1.
        for (int i = 0; i < 250; ++i) loaded += LoadDamaged(game, Testing::Mutated(file, random));
    }
    // If each mutation were refused early, the test would pass without having tried the later
    // stages of loading.
    EXPECT_GT(loaded, 0) << "No mutation got as far as the world";
}

}  // namespace
}  // namespace Brova
