/*
 * Compares two world schemas and hands each difference to a callback. DiffWalk first matches whole
 * component and buffer types, then descends into the fields of those found on both sides, keeping
 * the current position in a single MetaDataChange that it updates as it goes. LogDiffs runs the
 * same walk and turns each change into a line of text through Describe.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"

#include <fmt/format.h>

namespace VelmarTools::ECSGame::DataMigration::MigrationManager {
namespace {

using Records = std::vector<SerializedStructMetaData>;

// One walk over a pair of schemas. It keeps references to both schemas and to the callback, so all
// three must outlive Run. Every report passes the same change_ object, which the next step
// overwrites; a callback that wants to keep a change must copy it.
class DiffWalk {
public:
    DiffWalk(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
             const std::function<void(const MetaDataChange&)>& onChange)
        : oldMeta_(oldMeta), newMeta_(newMeta), onChange_(onChange) {
        change_.oldToShort = oldMeta.CreateShortNames();
        change_.newToShort = newMeta.CreateShortNames();
    }

    void Run() {
        CompareTypes(oldMeta_.components, newMeta_.components, ChangeType::AddComponent,
                     ChangeType::RemoveComponent);
        CompareTypes(oldMeta_.buffers, newMeta_.buffers, ChangeType::AddBuffer,
                     ChangeType::RemoveBuffer);
        CompareSurvivors(oldMeta_.components, newMeta_.components);
        CompareSurvivors(oldMeta_.buffers, newMeta_.buffers);
    }

private:
    // Each pass sets the parent type before reporting. The side on which the type doesn't exist
    // gets an empty name.
    void CompareTypes(const Records& olds, const Records& news, ChangeType added,
                      ChangeType removed) {
        for (const auto& record : news) {
            change_.parentTypeFullName = record.fullName;
            if (!FindByFullName(olds, record.fullName)) Report(added, "", record.fullName);
        }
        for (const auto& record : olds) {
            change_.parentTypeFullName = record.fullName;
            if (!FindByFullName(news, record.fullName)) Report(removed, record.fullName, "");
        }
    }

    void CompareSurvivors(const Records& olds, const Records& news) {
        for (const auto& record : news) {
            change_.parentTypeFullName = record.fullName;
            if (auto* old = FindByFullName(olds, record.fullName)) CompareStructs(*old, record);
        }
    }

    // Reports changes inside kept fields first, then added, removed and converted fields. With old
    // fields Int32 a and Int32 b, and new fields Int64 a and Int32 c, the order is c added, b
    // removed, a converted. As fields match by name alone, a renamed field shows up as one added
    // and one removed.
    void CompareStructs(const SerializedStructMetaData& oldRecord,
                        const SerializedStructMetaData& newRecord) {
        for (const auto& old : oldRecord.fields) {
            const auto* kept = newRecord.FindField(old.name);
            if (kept && !IsConverted(old, *kept)) CompareInside(old);
        }
        for (const auto& field : newRecord.fields) {
            if (oldRecord.FindField(field.name)) continue;
            ReportField(field.name, ChangeType::AddField, "", field.typeFullName);
        }
        for (const auto& old : oldRecord.fields) {
            if (newRecord.FindField(old.name)) continue;
            ReportField(old.name, ChangeType::RemoveField, old.typeFullName, "");
        }
        for (const auto& old : oldRecord.fields) {
            const auto* kept = newRecord.FindField(old.name);
            if (!kept || !IsConverted(old, *kept)) continue;
            ReportField(old.name, ChangeType::ConvertField, old.typeFullName, kept->typeFullName);
        }
    }

    // For a field that keeps its type, which may itself have changed.
    void CompareInside(const FieldMetaData& field) {
        const std::string& type = field.typeFullName;
        if (const auto* newEnum = newMeta_.GetEnumMeta(type)) {
            // The old enumeration can be dereferenced because CompareInside runs only when
            // IsConverted is false, which means both schemas agree on whether this type name is an
            // enumeration.
            if (newEnum->SameAs(*oldMeta_.GetEnumMeta(type))) return;
            ReportField(field.name, ChangeType::EnumChanged, type, type);
            return;
        }
        const auto* oldRecord = oldMeta_.GetAnyStructMeta(type);
        const auto* newRecord = newMeta_.GetAnyStructMeta(type);
        // A primitive has no struct record, and its type name is already known to be equal, so
        // there is nothing further to compare.
        if (!oldRecord || !newRecord) return;
        Enter(field.name);
        CompareStructs(*oldRecord, *newRecord);
        Leave();
    }

    // Equal type names are not enough: a type that was an enumeration and is now a struct under
    // the same name is saved in a different form, so its field counts as converted.
    bool IsConverted(const FieldMetaData& old, const FieldMetaData& kept) const {
        return old.typeFullName != kept.typeFullName ||
               oldMeta_.IsEnum(old.typeFullName) != newMeta_.IsEnum(kept.typeFullName);
    }

    void ReportField(const std::string& name, ChangeType kind, std::string_view oldType,
                     std::string_view newType) {
        Enter(name);
        Report(kind, oldType, newType);
        Leave();
    }

    void Report(ChangeType kind, std::string_view oldType, std::string_view newType) {
        change_.changeType = kind;
        change_.oldTypeFullName = oldType;
        change_.newTypeFullName = newType;
        onChange_(change_);
    }

    // Fields go in at the front, so the path runs from the innermost outward. For x inside pos,
    // the path is pos while its struct is compared, then x, pos during the report, then pos again.
    // Each Enter needs its Leave, or later changes would be reported in the wrong place.
    void Enter(const std::string& field) {
        change_.parentFields.insert(change_.parentFields.begin(), field);
    }
    void Leave() { change_.parentFields.erase(change_.parentFields.begin()); }

    const WorldMetaData& oldMeta_;
    const WorldMetaData& newMeta_;
    const std::function<void(const MetaDataChange&)>& onChange_;
    MetaDataChange change_;
};

std::string Describe(const MetaDataChange& change, const WorldMetaData& oldMeta,
                     const WorldMetaData& newMeta) {
    const std::string from = change.oldShort();
    const std::string to = change.newShort();
    const std::string field = change.field();
    // The place names the parent by its full type name, whereas hook names use the short one.
    const std::string place = change.enclosingFields() + change.parentTypeFullName;
    switch (change.changeType) {
        case ChangeType::AddComponent: return fmt::format("component {} added", to);
        case ChangeType::RemoveComponent: return fmt::format("component {} removed", from);
        case ChangeType::AddBuffer: return fmt::format("buffer {} added", to);
        case ChangeType::RemoveBuffer: return fmt::format("buffer {} removed", from);
        case ChangeType::AddField: return fmt::format("{} {} field added in {}", to, field, place);
        case ChangeType::RemoveField:
            return fmt::format("{} {} field removed in {}", from, field, place);
        case ChangeType::ConvertField:
            return fmt::format("{} -> {} {} field converted in {}", from, to, field, place);
        case ChangeType::EnumChanged: break;
    }
    // Reached only for EnumChanged, which is reported only for a type that is an enumeration in
    // both schemas, so both lookups have a result.
    return fmt::format("{}'s enum {} values changed from {} to {} in {}", field, from,
                       oldMeta.GetEnumMeta(change.oldTypeFullName)->PrintValues(),
                       newMeta.GetEnumMeta(change.newTypeFullName)->PrintValues(), place);
}

}  // namespace

void IterateMetaDataDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
                          const std::function<void(const MetaDataChange&)>& onChange) {
    DiffWalk(oldMeta, newMeta, onChange).Run();
}

// Text already in sb is kept. Without differences it stays as it was and the result is 0.
int LogDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta, std::string& sb) {
    int count = 0;
    IterateMetaDataDiffs(oldMeta, newMeta, [&](const MetaDataChange& change) {
        sb += Describe(change, oldMeta, newMeta) + "\n";
        ++count;
    });
    return count;
}

}  // namespace VelmarTools::ECSGame::DataMigration::MigrationManager
