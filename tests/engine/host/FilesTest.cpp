/*
 * Tests that file writes are all or nothing, that leftovers of interrupted writes are cleared, and
 * that reading reports absence and failure differently. A WriteInterceptor is asked before each
 * step of a write and can make it fail with an error number or end the process there.
 */
#include "engine/host/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/TempFolder.h"

namespace {

using namespace Engine;
using enum Files::WriteStep;
using Testing::TempFolder;

TEST(Files, AWriteThatFailsOrDiesAtAnyStepLeavesAWholeFile) {
    for (const auto broken : {Create, Write, Sync, Close, Rename, SyncFolder}) {
        SCOPED_TRACE(int(broken));
        const TempFolder folder;
        const auto file = folder / "save";
        // The folder is synced after the rename, so by then the new content is already in place. A
        // failure at any earlier step leaves the old one.
        const std::string survivor = broken == SyncFolder ? "new" : "old";

        Files::WriteAtomically(file, "old");
        {
            const Files::WriteInterceptor fail(
                [&](auto step, const auto&) { return step == broken ? ENOSPC : 0; });
            if (broken == SyncFolder) {
                EXPECT_THROW(Files::WriteAtomically(file, "new"), Files::NotDurable);
            } else {
                EXPECT_THROW(Files::WriteAtomically(file, "new"), std::system_error);
            }
        }
        EXPECT_EQ(Files::Read(file), survivor);
        // A failed write must also clear away its temporary file.
        EXPECT_THAT(Files::List(folder.path()), testing::ElementsAre(file));

        // The SyncFolder case has left "new" behind, so both halves of the test start from "old".
        Files::WriteAtomically(file, "old");
        const Files::WriteInterceptor die([&](auto step, const auto&) {
            // _exit skips all cleanup, like a sudden death. EXPECT_EXIT runs the write in a child
            // process, so the test itself goes on.
            if (step == broken) _exit(9);
            return 0;
        });
        EXPECT_EXIT(Files::WriteAtomically(file, "new"), testing::ExitedWithCode(9), "");
        EXPECT_EQ(Files::Read(file), survivor);
    }
}

TEST(Files, OnlyTheTemporaryFilesOfCutOffWritesAreRemoved) {
    const TempFolder folder;
    // Names that resemble a temporary file but must be kept.
    for (const char* name : {"save.bad", "notes.tmp", "save.12x.tmp", "save..tmp", ".123.tmp"}) {
        Files::WriteAtomically(folder / name, "kept");
    }
    std::filesystem::create_symlink(folder / "notes.tmp", folder / "link.7.tmp");
    const Files::WriteInterceptor die([](auto step, const auto&) {
        if (step == Rename) _exit(9);
        return 0;
    });
    EXPECT_EXIT(Files::WriteAtomically(folder / "save", "cut off"), testing::ExitedWithCode(9), "");
    // Five files, the link and the temporary file of the write that died before its rename. "save"
    // itself does not exist.
    ASSERT_EQ(Files::List(folder.path()).size(), 7);

    Files::RemoveUnfinishedWrites(folder.path());
    EXPECT_THAT(
        Files::List(folder.path()),
        testing::ElementsAre(folder / ".123.tmp", folder / "link.7.tmp", folder / "notes.tmp",
                             folder / "save..tmp", folder / "save.12x.tmp", folder / "save.bad"));
}

TEST(Files, ReadTellsAnAbsentFileFromAnUnreadableOne) {
    const TempFolder folder;
    // Null bytes show that the content is handled by length and not as a C string.
    const std::string large(200'000, '\0');
    Files::WriteAtomically(folder / "large", large);
    // A pipe without a writer would block an ordinary open for reading, so Read has to fail
    // instead of waiting.
    mkfifo((folder / "pipe").c_str(), 0600);
    EXPECT_EQ(Files::Read(folder / "large"), large);
    EXPECT_EQ(Files::Read(folder / "absent"), std::nullopt);
    EXPECT_THROW(Files::Read(folder.path()), std::system_error);
    EXPECT_THROW(Files::Read(folder / "pipe"), std::system_error);
}

}  // namespace
