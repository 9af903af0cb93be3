#include <gmock/gmock.h>

#include <csignal>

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

constexpr double oldCoins = 1000 + dataVersion;
constexpr double newCoins = 5;
constexpr WriteStep writeSteps[] = {WriteStep::Create, WriteStep::Write,  WriteStep::Sync,
                                    WriteStep::Close,  WriteStep::Rename, WriteStep::SyncFolder};

std::string Base64(const std::string& file) {
    return SerializationUtils::EncodeToString(Bytes(file.begin(), file.end()));
}

// The current sample with other words at its start.
std::string WithHeader(char version, char check) {
    std::string file = SaveDriver::SaveOfVersion(dataVersion);
    file[0] = version;
    file[4] = check;
    return file;
}

std::string WithRenamedType(int version) {
    std::string file = SaveDriver::SaveOfVersion(version);
    return file.replace(file.find("TipsCount"), 4, "Hint");
}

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
    EXPECT_EQ(game.File(loaded ? "" : ".bad"), file);
    std::filesystem::remove(game.dataFolder / "SaveWorld.dat.bad");
    return loaded;
}

TEST(SaveSafety, AFailureAtAnyStepOfAWriteLogsOnceAndLeavesAWholeSave) {
    for (const WriteStep failing : writeSteps) {
        SCOPED_TRACE(static_cast<int>(failing));
        SaveDriver game;
        LoadAndSpend(game);
        Files::WriteInterceptor fail(
            [&](WriteStep step, auto&) { return step == failing ? ENOSPC : 0; });
        Serialization::SaveWorld();
        EXPECT_EQ(game.log.TakeErrors("No space left"), 1);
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
        EXPECT_EXIT(Serialization::SaveWorld(), testing::KilledBySignal(SIGKILL), "");
        ExpectAWholeSaveAfter(fatal, game);
    }
}

TEST(SaveSafety, ASaveThatDoesNotLoadIsKeptAndMailedWhenItIsBroken) {
    struct Case {
        std::string file;
        std::string error;
        bool broken;
    };
    const std::vector<Case> cases = {
        {WithHeader(dataVersion, 1), "", false},
        {std::string(8, '\xFF'), "", false},
        {WithHeader(99, 99), "is newer than current game version", false},
        {WithRenamedType(12), "save is done not on verson 12", false},
        {"short", "The data ends early at ", true},
        {WithRenamedType(dataVersion), "save is invaid, UnversionedToVersioned failed", true},
    };
    for (const auto& [file, error, broken] : cases) {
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
            EXPECT_EQ(game.log.TakeErrors(error), error.empty() ? 0 : 1);
            game.log.TakeErrors("");
            if (broken && mode == AppMode::Release) {
                EXPECT_THAT(mails, ElementsAre(Pair("Broken save", Base64(file))));
            } else {
                EXPECT_THAT(mails, IsEmpty());
            }

            Serialization::SaveWorld();
            EXPECT_EQ(game.File(".bad"), file);
            EXPECT_TRUE(Serialization::TryLoadWorld());
        }
    }
}

TEST(SaveSafety, NoSaveIsNoFailureAndAnUnreadableOneIsKept) {
    SaveDriver game;
    EXPECT_FALSE(Serialization::TryLoadWorld());
    EXPECT_THAT(game.log.messages(), IsEmpty());
    EXPECT_ANY_THROW(Serialization::SendSaveToDeveloper("from debug panel"));

    std::filesystem::create_directory(Serialization::path());
    EXPECT_FALSE(Serialization::TryLoadWorld());
    EXPECT_FALSE(Serialization::migrationFailing());
    EXPECT_TRUE(is_directory(game.dataFolder / "SaveWorld.dat.bad"));

    // Sparse, so it takes no room unless somebody reads it.
    game.PutSave(game.SaveOfVersion(dataVersion));
    resize_file(Serialization::path(), 100 << 20);
    EXPECT_FALSE(Serialization::TryLoadWorld());
    EXPECT_TRUE(exists(game.dataFolder / "SaveWorld.dat.bad2"));
}

TEST(SaveSafety, AWorldThatTheGameRejectsIsKeptBesideEarlierOnesEvenWhenTheMailFails) {
    SaveDriver game;
    Files::WriteAtomically(game.dataFolder / "SaveWorld.dat.bad", "first");
    LoadAndSpend(game);
    Serialization::SetMailer([](auto, auto) { throw std::runtime_error("no mail today"); });

    Serialization::RejectLoadedWorld("two players");
    Serialization::SaveWorld();
    EXPECT_EQ(game.log.TakeErrors("two players"), 1);
    EXPECT_EQ(game.log.TakeErrors("no mail today"), 1);
    EXPECT_EQ(game.File(".bad"), "first");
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
        EXPECT_EQ(game.log.TakeErrors("Cannot set aside"), 2);
        EXPECT_EQ(game.File(), file);
    }
    Serialization::SaveWorld();
    EXPECT_EQ(game.File(".bad"), file);
    EXPECT_TRUE(Serialization::TryLoadWorld());
}

TEST(SaveSafety, OnlyValidTextReplacesTheFile) {
    SaveDriver game;
    const std::string file = game.SaveOfVersion(3);
    Serialization::ApplySaveFromStr(Base64(file));
    for (const char* text : {"", " ", "not Base64!"}) {
        EXPECT_THROW(Serialization::ApplySaveFromStr(text), FormatError) << text;
    }
    EXPECT_EQ(game.File(), file);
}

TEST(SaveSafety, EveryTruncationIsRefusedAndKept) {
    SaveDriver game;
    const std::string file = game.SaveOfVersion(dataVersion);
    for (size_t size = 0; size < file.size(); ++size) {
        ASSERT_FALSE(LoadDamaged(game, file.substr(0, size))) << size;
    }
}

TEST(SaveSafety, MutatedSavesLoadOrAreKept) {
    SaveDriver game;
    std::mt19937 random(1);
    int loaded = 0;
    for (const int version : {1, 8, 14, dataVersion}) {
        const std::string file = game.SaveOfVersion(version);
        for (int i = 0; i < 250; ++i) loaded += LoadDamaged(game, Testing::Mutated(file, random));
    }
    EXPECT_GT(loaded, 0) << "No mutation got as far as the world";
}

}  // namespace
}  // namespace Brova
