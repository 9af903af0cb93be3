/*
 * Brings saved data up to the current version one step at a time. EnsureUpToDate compares versions
 * and loops; each pass loads the next schema, checks that the save matches the stored schema of
 * its own version, picks the step's class by name from the registry and runs it. The result of one
 * step is the input of the next, and the first pass that yields no data ends the loop.
 */
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/App.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "toolkit/ECSGame/save/DataVersion.h"
#include "toolkit/numbers/Hashing.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

// Follows base names through the registry, so every class in between has to be registered too; a
// base that is not found ends the search with false. A class does not count as its own subclass.
bool IsSubclass(const MigrationClass& candidate, const MigrationClass& baseClass) {
    if (candidate.baseName == baseClass.name) return true;
    const auto* parent = Migration::GetMigrationBaseClassType(candidate.baseName);
    return parent && IsSubclass(*parent, baseClass);
}

// A step's hooks cover the differences from the stored schema, and from no other.
bool FollowsStoredSchema(WorldMetaData& saved) {
    auto stored = MigrationSettings::instance().GetMetaData(saved.version, true);
    if (saved.Equals(stored ? &*stored : nullptr)) return true;

    Log::Error("save is done not on verson {}", saved.version);
    if (stored) {
        Log::Error("from settings = {}, {}, meta=\n{}", stored->version,
                   Utils::TextHash(stored->EncodeToString()), stored->ToString());
        Log::Error("from save = {}, {}, meta=\n{}", saved.version,
                   Utils::TextHash(saved.EncodeToString()), saved.ToString());
    }
    return false;
}

std::unique_ptr<Migration> CreateStep(int from) {
    const std::string baseName = Migration::GetMigrationBaseClassName(from, from + 1);
    const MigrationClass* base = Migration::GetMigrationBaseClassType(baseName);
    if (!base) {
        Log::Error("cant find class with name {}", baseName);
        return nullptr;
    }
    std::string problem;
    if (const auto* step = Migration::GetMigrationClass(*base, problem)) return step->create();
    Log::Error("{}", problem);
    return nullptr;
}

std::optional<UnversionedWorldData> MigrateOneVersion(UnversionedWorldData& data) {
    const int from = data.meta.version;
    Log::Info("starting migration from v{} to v{}", from, from + 1);

    auto newMeta = MigrationSettings::instance().GetMetaData(from + 1, true);
    // The version check makes every successful step raise the version by exactly one, which is
    // what brings the loop in EnsureUpToDate to its end.
    if (!newMeta || newMeta->version != from + 1) {
        Log::Error("cant find meta for version {}", from + 1);
        return std::nullopt;
    }
    if (!FollowsStoredSchema(data.meta)) return std::nullopt;
    const auto step = CreateStep(from);
    if (!step) return std::nullopt;

    Migration::Result result = step->Migrate(data, std::move(*newMeta));
    if (!result.world) Log::Error("{}", result.error);
    return std::move(result.world);
}

}  // namespace

// From version 3 to 6 three steps run, then the callback gets 3 and 6 once. When a step fails,
// data is left empty; when the save is newer than the game, it is left as it was.
bool Migration::EnsureUpToDate(std::optional<UnversionedWorldData>& data,
                               const std::function<void(int, int)>& onMigratedFromTo) {
    if (!data) return false;
    const int saved = data->meta.version;
    const int current = DataVersion::versionInd();

    if (App::mode() != AppMode::Release && onMigratedFromTo) {
        // Outside release builds, a setting other than -1 sends the callback that start version,
        // even when nothing needs migrating.
        const int preview = MigrationSettings::instance().debugShowMigrationFrom;
        if (preview != -1) onMigratedFromTo(preview, current);
    }
    if (saved == current) return true;
    if (saved > current) {
        Log::Error("saved data (v{}) is newer than current game version (v{})", saved, current);
        return false;
    }

    while (data && data->meta.version < current) data = MigrateOneVersion(*data);
    if (data && onMigratedFromTo) onMigratedFromTo(saved, current);
    return data.has_value();
}

std::vector<MigrationClass>& Migration::migrationClasses() {
    static PerRun<std::vector<MigrationClass>> classes;
    return *classes;
}

std::string Migration::GetMigrationBaseClassName(int versionFrom, int versionTo) {
    return fmt::format("MigrationV{}V{}Base", versionFrom, versionTo);
}

// The pointer leads into the registry's vector, so do not keep it across an AddClass, which may
// move the entries.
const MigrationClass* Migration::GetMigrationBaseClassType(std::string_view baseClassName) {
    const auto& classes = migrationClasses();
    const auto found = std::ranges::find(classes, baseClassName, &MigrationClass::name);
    return found == classes.end() ? nullptr : &*found;
}

const MigrationClass* Migration::GetMigrationClass(const MigrationClass& baseClass,
                                                   std::string& sb) {
    const MigrationClass* found = nullptr;
    std::vector<std::string_view> names;
    for (const MigrationClass& candidate : migrationClasses()) {
        // Indirect descendants count as well, abstract or not: if B derives from the base and C
        // from B, two names are found and neither class is used.
        if (!IsSubclass(candidate, baseClass)) continue;
        found = &candidate;
        names.push_back(candidate.name);
    }
    if (names.size() == 1) return found;

    sb += names.empty()
              ? fmt::format("Derive your migration class from {} to implement migration\n",
                            baseClass.name)
              : fmt::format("Only one class should be derived from {}, but found {} {}\n",
                            baseClass.name, names.size(), fmt::join(names, ","));
    return nullptr;
}

}  // namespace VelmarTools::ECSGame::DataMigration
