#pragma once

#include <any>
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/TypeName.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MetaDataChange.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationHooks.h"

namespace VelmarTools::ECSGame::DataMigration {

class Migration;

struct MigrationClass {
    std::string name;  // Both without namespaces.
    std::string baseName;
    std::function<std::unique_ptr<Migration>()> create;  ///< Empty for an abstract class.
};

/// One step from a data version to the next. It copies the records, walks the differences between
/// the two schemas and calls, for each, the hook whose name is built from it. The step from 3 to 4
/// is the one class derived from MigrationV3V4Base, which declares the hooks that it needs.
class Migration {
public:
    struct Result {
        std::optional<UnversionedWorldData> world;  ///< Nothing after a failure.
        std::string error;
    };

    Migration() = default;
    Migration(const Migration&) = delete;
    virtual ~Migration() = default;

    /// Brings `data` to the build's version, step by step, or logs why not and returns false.
    /// What a hook throws goes to the caller.
    static bool EnsureUpToDate(std::optional<UnversionedWorldData>& data,
                               const std::function<void(int, int)>& onMigratedFromTo = {});

    /// The game enters its steps and their bases at start-up.
    static std::vector<MigrationClass>& migrationClasses();
    template <class Class, class Base = Migration>
    requires std::derived_from<Class, Base>
    static void AddClass() {
        MigrationClass entry{Engine::ShortTypeName<Class>(), Engine::ShortTypeName<Base>(), {}};
        if constexpr (!std::is_abstract_v<Class>) entry.create = std::make_unique<Class>;
        migrationClasses().push_back(std::move(entry));
    }
    static std::string GetMigrationBaseClassName(int versionFrom, int versionTo);
    static const MigrationClass* GetMigrationBaseClassType(std::string_view baseClassName);
    /// The only class derived from `baseClass`; else null, and a line in `sb`.
    static const MigrationClass* GetMigrationClass(const MigrationClass& baseClass,
                                                   std::string& sb);

    using Name = std::string_view;
    static std::string AddComponentMethodName(Name newCompShortName);
    static std::string RemoveComponentMethodName(Name oldCompShortName);
    static std::string AddBufferMethodName(Name newBufferItemShortName);
    static std::string RemoveBufferMethodName(Name oldBufferItemShortName);
    static std::string AddFieldMethodName(Name newTypeShort, Name fieldName,
                                          const MetaDataChange& metaChange);
    static std::string RemoveFieldMethodName(Name oldTypeShort, Name fieldName,
                                             const MetaDataChange& metaChange);
    static std::string ConvertFieldMethodName(Name oldTypeShort, Name newTypeShort, Name fieldName,
                                              const MetaDataChange& metaChange);
    static std::string EnumValueRemovedMethodName(Name typeShort, Name fieldName, Name removedValue,
                                                  const MetaDataChange& metaChange);
    static std::string WhereFieldChanged(const MetaDataChange& metaChange);

    /// Runs this step. It fails when the new records do not follow the new schema.
    Result Migrate(const UnversionedWorldData& from, WorldMetaData newMeta);
    Verdict Migrate(const UnversionedWorldData& from, UnversionedWorldData& to);

protected:
    /// After each difference has been handled, and after all of them.
    virtual void OnMetaDataChange(const MetaDataChange&, const UnversionedWorldData& /*oldWorld*/,
                                  UnversionedWorldData& /*newWorld*/) {}
    virtual void OnAfterMigration(const UnversionedWorldData& /*oldWorld*/,
                                  UnversionedWorldData& /*newWorld*/) {}

    template <class Call>
    using Hook = std::function<typename Call::Result(const Call&)>;
    template <class Call>
    bool AddHook(std::string name, Hook<Call> hook) {
        return hooks_.emplace(std::move(name), std::move(hook)).second;
    }

    /// The rest is for use during the step.
    const UnversionedWorldData& oldWorld() const { return *oldWorld_; }
    UnversionedWorldData& newWorld() const { return *newWorld_; }

    /// Null for an entity that a hook created.
    const UnversionedEntity* GetOldEntity(const UnversionedEntity& newEntity) const;
    UnversionedEntity* GetNewEntity(const UnversionedEntity& oldEntity) const;

    void RenameComponent(Name oldFullName, Name newFullName);

    /// Sets the field of every copy to change(its old T). False when no entity had the component.
    template <class T, class Change>
    bool ChangeComponentField(Name compFullName, Name fieldName, Change change) {
        bool found = false;
        for (const UnversionedEntity& entity : oldWorld().entities) {
            const FieldMap* component = entity.components.Find(compFullName);
            if (!component) continue;
            UnversionedValue value = change(component->At(fieldName).As<T>());
            GetNewEntity(entity)
                ->components.At(compFullName)
                .Set(std::string(fieldName), std::move(value));
            found = true;
        }
        return found;
    }

    /// A renamed field counts as one removed and one added: this carries its value over.
    template <class T>
    static std::optional<T> GetFieldRenamedFrom(Name oldFieldName, const FieldMap& oldOwner) {
        const UnversionedValue* value = oldOwner.Find(oldFieldName);
        if (!value || value->isNone()) return std::nullopt;
        return value->As<T>();
    }

private:
    template <class Call>
    const Hook<Call>& RequireHook(const std::string& name) const;
    template <class Visit>
    void ForEachCopy(Visit visit);
    template <class Visit>
    void ForEachOccurrence(const MetaDataChange& change, Visit visit);

    void Dispatch(const MetaDataChange& change);
    void RemoveComponents(const MetaDataChange& change);
    void RemoveBuffers(const MetaDataChange& change);
    void AddFields(const MetaDataChange& change);
    void RemoveFields(const MetaDataChange& change);
    void ConvertFields(const MetaDataChange& change);
    void ReplaceEnumValues(const MetaDataChange& change);

    std::map<std::string, std::any> hooks_;
    const UnversionedWorldData* oldWorld_ = nullptr;
    UnversionedWorldData* newWorld_ = nullptr;
    std::unordered_map<const UnversionedEntity*, const UnversionedEntity*> getOldEntity_;
    std::unordered_map<const UnversionedEntity*, UnversionedEntity*> getNewEntity_;
};

}  // namespace VelmarTools::ECSGame::DataMigration
