/*
 * Plays the game while its data folder refuses writes, once from a full disk and once from missing
 * permissions, and checks that play goes on and the last save stays whole. The fixture first
 * brings the game to one saved win. Each test then holds its trouble in an inner scope around
 * ExpectPlayToGoOnUnsaved and calls ExpectSavingToResume after that scope, as saving can come back
 * only once the trouble's object is destroyed. A last test holds a folder lock on a read-only
 * folder.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <map>

#include "engine/host/Files.h"
#include "engine/host/FolderLock.h"
#include "engine/host/Preferences.h"
#include "platform/desktop/EventLog.h"
#include "soak/CasualPlayer.h"
#include "support/game/GameDriver.h"

namespace Testing {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

/// Makes a folder and its files read-only while it lives, also for root.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : folder_(std::move(folder)) { SetWritable(false); }
    ~ReadOnly() { SetWritable(true); }

private:
    // Taking the write bits away does not stop root, whose CAP_DAC_OVERRIDE passes over them, so
    // that right leaves the effective set too. It stays in the permitted set, from which the
    // destructor's call takes it back.
    void SetWritable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(folder_, fs::perms::owner_write, change);
        for (const auto& file : Files::List(folder_)) {
            fs::permissions(file, fs::perms::owner_write, change);
        }
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        EXPECT_EQ(syscall(SYS_capget, &header, rights), 0);
        // When writable, the mask is ~0 and the effective set becomes the whole permitted one, not
        // what it was before.
        rights[0].effective = rights[0].permitted & ~(writable ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        EXPECT_EQ(syscall(SYS_capset, &header, rights), 0);
    }

    fs::path folder_;
};

/// A game with one level won and saved.
class DiskTrouble : public testing::Test {
protected:
    DiskTrouble() {
        Win();
        game.Relaunch();
    }

    void Win() {
        player.WinALevel();
        player.LeaveWinWindow();
    }

    std::map<fs::path, std::string> FolderContents() const {
        std::map<fs::path, std::string> contents;
        for (const auto& file : Files::List(game.dataFolder.path())) {
            contents[file] = Files::Read(file).value();
        }
        return contents;
    }

    // The folder holds one win throughout. The win in here brings the running game to index 2, and
    // the relaunch falls back to index 1 with that save's coins.
    void ExpectPlayToGoOnUnsaved(const std::string& reason) {
        const auto before = FolderContents();
        game.Relaunch();
        Win();
        EXPECT_EQ(game.levelIndex(), 2);
        Preferences::SetInt("changed", 1);
        game.VisitBackground();
        game.Relaunch();
        EXPECT_EQ(game.levelIndex(), 1);
        EXPECT_EQ(game.coins(), 54);
        EXPECT_TRUE(FolderContents() == before);
        EXPECT_GT(game.log.TakeErrors("SaveWorld.dat: " + reason), 0);
        EXPECT_GT(game.log.TakeErrors("preferences.json: " + reason), 0);
        EXPECT_GT(game.log.Count("events.jsonl: " + reason), 0);
        // Leaves the running game one win ahead of the disk, which ExpectSavingToResume needs: it
        // expects index 2 after its relaunch.
        Win();
    }

    /// What was won during the trouble is saved once that is over.
    void ExpectSavingToResume() {
        game.log.TakeErrors("not saved");
        game.Relaunch();
        EXPECT_EQ(game.levelIndex(), 2);
    }

    GameDriver game{Prizes::AsShipped};
    CasualPlayer player{game};
};

TEST_F(DiskTrouble, AFullDiskKeepsTheLastSave) {
    // A symlink cannot be created over an existing file. Writes to /dev/full fail with ENOSPC,
    // which gives the event log the same trouble as the interceptor gives to Files.
    fs::remove(Platform::EventLog::path());
    fs::create_symlink("/dev/full", Platform::EventLog::path());
    {
        const Files::WriteInterceptor full([](Files::WriteStep step, const fs::path&) {
            return step == Files::WriteStep::Write ? ENOSPC : 0;
        });
        ExpectPlayToGoOnUnsaved("No space left on device");
    }
    ExpectSavingToResume();
}

TEST_F(DiskTrouble, AReadOnlyFolderKeepsTheLastSave) {
    {
        const ReadOnly readOnly(game.dataFolder.path());
        ExpectPlayToGoOnUnsaved("Permission denied");
    }
    ExpectSavingToResume();
}

TEST(FolderLock, HoldsAlsoAReadOnlyFolderUntilItEnds) {
    const LogWatch log;
    const TempFolder folder;
    // Declared after the folder, so it is destroyed first and the folder is writable again when
    // TempFolder ends.
    const ReadOnly readOnly(folder.path());
    {
        const FolderLock first(folder.path());
        EXPECT_THROW(FolderLock(folder.path() / "."), std::runtime_error);
    }
    const FolderLock next(folder.path());
    EXPECT_THAT(log.messages(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
