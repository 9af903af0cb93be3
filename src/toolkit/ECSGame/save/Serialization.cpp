/*
 * Reads, writes and sets aside the save file. A load goes from the file to version-independent
 * records, through migration, and into the world; a save goes from the world to records to the
 * file. When a load fails, the reason is kept in the shared `state` and `GiveUpOnSave` moves the
 * file out of the way. If that move fails, the next save tries it again first and writes nothing
 * until it succeeds, so the file that did not load is not overwritten.
 */
#include "toolkit/ECSGame/save/Serialization.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/entities/EntityStore.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversioningConverter.h"
#include "toolkit/ECSGame/save/DataVersion.h"
#include "toolkit/Prelude.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::ECSGame::Serialization {
namespace {

using namespace DataMigration;

struct State {
    // Set when the records do not fit the types, on an exception, or when the game rejects the
    // loaded world, but not when the version cannot be migrated. Lasts until the next load
    // attempt.
    bool migrationFailing = false;
    bool failedSaveInPlace = false;  // The file did not load and is not yet set aside.
    std::string whyNotLoaded;
    Mailer mailer;
};

PerRun<State> state;

bool NotLoaded(std::string why) {
    state->whyNotLoaded = std::move(why);
    return false;
}

void LogLoadError(const std::exception& error) {
    Log::Error("{} at {}", error.what(), path().string());
    try {
        // Does nothing when the error carries no nested one; otherwise only the next level down is
        // logged.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        Log::Error("Inner exception:\n{} at {}", inner.what(), path().string());
    }
}

bool LoadWorld(const MigrationCallback& onMigratedFromTo) {
    std::string whyNot;
    auto records = UnversionedWorldData::LoadVersionIndependant(path(), &whyNot);
    if (!records) return NotLoaded(whyNot);
    // Read before the migration, which may change the records. A save of version 7 in a build of
    // version 5 is reported as coming from a newer game, of data version 7.
    const int saved = records->meta.version;
    if (!Migration::EnsureUpToDate(records, onMigratedFromTo)) {
        return NotLoaded(saved > DataVersion::versionInd()
                             ? fmt::format("it comes from a newer game, of data version {}", saved)
                             : fmt::format("it cannot be migrated from data version {}", saved));
    }
    if (UnversioningConverter::UnversionedToVersioned(*records)) return true;
    Log::Error("save is invaid, UnversionedToVersioned failed");
    state->migrationFailing = true;
    return NotLoaded("its records do not fit the game's types");
}

// Throws while a file that did not load is in the way of a new one.
void SetFailedSaveAside() {
    if (state->failedSaveInPlace && saveExists()) {
        Log::Warning("The save did not load and is kept as {}: {}",
                     Files::SetAside(path(), ".bad").string(), state->whyNotLoaded);
    }
    // Not reached when the move throws, so the flag stays and the next save tries again.
    state->failedSaveInPlace = false;
}

void GiveUpOnSave() {
    state->failedSaveInPlace = true;
    if (state->migrationFailing && App::mode() == AppMode::Release) {
        // Has to come before the file is set aside, since the sending reads it from `path()`.
        Guarded([] { SendSaveToDeveloper("Broken save"); });
    }
    Guarded(SetFailedSaveAside);
}

}  // namespace

std::filesystem::path path() {
    return App::dataFolder() / "SaveWorld.dat";
}

// A file that cannot even be looked at counts as there, so that it is not saved over.
bool saveExists() {
    // On an error other than a missing file the type is `none`, which differs from `not_found`.
    // Links are not followed, so one without a target also counts as there.
    std::error_code ignored;
    return std::filesystem::symlink_status(path(), ignored).type() !=
           std::filesystem::file_type::not_found;
}

EntityStore& manager() {
    return EntityStore::world();
}

bool migrationFailing() {
    return state->migrationFailing;
}

void SaveWorld() {
    if (state->migrationFailing) {
        Log::Info(
            "TODO: overwrite player's save when migrationFailing or sent it to developers for "
            "fixing?");
    }
    try {
        SetFailedSaveAside();
        UnversioningConverter::VersionedToUnversioned().SaveVersionIndependant(path());
    } catch (const std::exception& error) {
        Log::Error("The game was not saved: {}", error.what());
    }
}

bool TryLoadWorld(const MigrationCallback& onMigratedFromTo) {
    state->migrationFailing = false;
    state->failedSaveInPlace = false;
    if (!saveExists()) return false;

    try {
        if (LoadWorld(onMigratedFromTo)) return true;
    } catch (const std::exception& error) {
        LogLoadError(error);
        state->migrationFailing = true;
        NotLoaded(error.what());
    }
    GiveUpOnSave();
    return false;
}

void RejectLoadedWorld(std::string_view reason) {
    Log::Error("The saved world cannot be played: {}", reason);
    state->migrationFailing = true;
    NotLoaded(fmt::format("the game cannot play it: {}", reason));
    GiveUpOnSave();
}

void DeleteSave() {
    std::filesystem::remove(path());
}

void ApplySaveFromStr(std::string_view saveStr) {
    const auto bytes = SerializationUtils::DecodeFromString(saveStr);
    // Checked before the present file is touched, so text that cannot be decoded leaves it as it
    // was.
    if (!bytes || bytes->empty()) throw FormatError("The text holds no save");
    SetFailedSaveAside();
    Files::WriteAtomically(path(), std::string(bytes->begin(), bytes->end()));
}

void SetMailer(Mailer mailer) {
    state->mailer = std::move(mailer);
}

void SendSaveToDeveloper(std::string_view reason) {
    const auto file = Files::Read(path());
    // Comes before the look at the mailer, so a missing file throws even when no mailer is set.
    if (!file) throw std::runtime_error("There is no save to send");
    if (!state->mailer) return;
    state->mailer(std::string(reason),
                  SerializationUtils::EncodeToString(Bytes(file->begin(), file->end())));
}

void ClearWorld() {
    manager().Clear();
}

}  // namespace VelmarTools::ECSGame::Serialization
