/*
 * Runs one migration step: it copies the old records, walks the schema differences and lets a
 * named hook settle what a plain copy cannot. Old entities stay untouched as the source of old
 * values, while hooks and helpers change the copies, and two maps link each pair. Each difference
 * goes through Dispatch and then OnMetaDataChange; OnAfterMigration follows them all, and the
 * result is checked against the new schema last. Hook names are built from the difference, so a
 * hook has to be registered before its difference comes up.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

// A changed field in one component or buffer element. Its maps are looked up anew for each use,
// because a hook may move them.
struct Occurrence {
    const MetaDataChange& change;
    HookSite site;
    std::optional<size_t> element;

    // Gives the maps around the field from the innermost outward, ending with the component or
    // buffer element itself. For parentFields x, pos, body the loop opens body in the root, then
    // pos in body, so the result is pos, body, root, and the front one holds x.
    std::vector<FieldOwner> owners() const {
        std::vector<FieldOwner> chain = {{&Root(site.oldEntity), &Root(site.newEntity)}};
        const auto& fields = change.parentFields;
        for (size_t i = fields.size(); i > 1; --i) {
            const auto& name = fields[i - 1];
            // A copy, because the insert below shifts the elements that a reference would point
            // to.
            const FieldOwner outer = chain.front();
            chain.insert(chain.begin(), {&outer.oldFields->At(name).As<FieldMap>(),
                                         &outer.newFields->At(name).As<FieldMap>()});
        }
        return chain;
    }

    const UnversionedValue& oldValue() const {
        return owners().front().oldFields->At(change.field());
    }
    void Store(UnversionedValue value) const {
        owners().front().newFields->Set(change.field(), std::move(value));
    }
    void Remove() const {
        FieldMap& fields = *owners().front().newFields;
        if (fields.Contains(change.field())) fields.Take(change.field());
    }

    // Serves both worlds: the return type follows the entity, so a const old entity gives a const
    // map and a new one a map that can be changed.
    template <class Entity>
    auto Root(Entity& entity) const -> decltype(entity.components.At("")) {
        const std::string& type = change.parentTypeFullName;
        return element ? entity.buffers.At(type).at(*element) : entity.components.At(type);
    }
};

}  // namespace

Migration::Result Migration::Migrate(const UnversionedWorldData& from, WorldMetaData newMeta) {
    UnversionedWorldData to;
    to.meta = std::move(newMeta);
    Verdict verdict = Migrate(from, to);
    if (!verdict.ok) return {.world = std::nullopt, .error = std::move(verdict.report)};
    return {.world = std::move(to), .error = ""};
}

Verdict Migration::Migrate(const UnversionedWorldData& from, UnversionedWorldData& to) {
    oldWorld_ = &from;
    newWorld_ = &to;
    getOldEntity_.clear();
    getNewEntity_.clear();
    for (const UnversionedEntity& entity : from.entities) {
        // The maps key entities by address, so entities must stay where they are while the list
        // grows, here and when hooks add more.
        UnversionedEntity& copy = to.entities.emplace_back(entity);
        getOldEntity_[&copy] = &entity;
        getNewEntity_[&entity] = &copy;
    }

    MigrationManager::IterateMetaDataDiffs(from.meta, to.meta, [&](const MetaDataChange& change) {
        Dispatch(change);
        OnMetaDataChange(change, from, to);
    });
    OnAfterMigration(from, to);
    return to.Verify();
}

const UnversionedEntity* Migration::GetOldEntity(const UnversionedEntity& newEntity) const {
    const auto pair = getOldEntity_.find(&newEntity);
    return pair == getOldEntity_.end() ? nullptr : pair->second;
}

UnversionedEntity* Migration::GetNewEntity(const UnversionedEntity& oldEntity) const {
    const auto pair = getNewEntity_.find(&oldEntity);
    return pair == getNewEntity_.end() ? nullptr : pair->second;
}

void Migration::RenameComponent(Name oldFullName, Name newFullName) {
    for (UnversionedEntity& entity : newWorld().entities) {
        if (!entity.components.Contains(oldFullName)) continue;
        entity.components.Add(std::string(newFullName), entity.components.Take(oldFullName));
    }
}

template <class Call>
const Migration::Hook<Call>& Migration::RequireHook(const std::string& name) const {
    const auto hook = hooks_.find(name);
    if (hook == hooks_.end()) {
        throw std::logic_error(Engine::ShortTypeName(typeid(*this)) + " has no hook " + name);
    }
    // The cast throws std::bad_any_cast if the hook was registered under this name for another
    // call type.
    return std::any_cast<const Hook<Call>&>(hook->second);
}

// Goes by the old entities, so hooks are free to add new ones, which are never visited.
template <class Visit>
void Migration::ForEachCopy(Visit visit) {
    for (const UnversionedEntity& entity : oldWorld().entities) {
        // Migrate copied every old entity, so the lookup cannot miss.
        visit(HookSite{entity, *getNewEntity_.at(&entity), oldWorld(), newWorld()});
    }
}

template <class Visit>
void Migration::ForEachOccurrence(const MetaDataChange& change, Visit visit) {
    ForEachCopy([&](const HookSite& site) {
        if (site.newEntity.components.Contains(change.parentTypeFullName)) {
            visit(Occurrence{change, site, std::nullopt});
        } else if (const auto* elements = site.newEntity.buffers.Find(change.parentTypeFullName)) {
            // The count is read once, so elements that a hook appends are not visited, and each
            // Occurrence finds its element again by index.
            for (size_t i = 0, count = elements->size(); i < count; ++i) {
                visit(Occurrence{change, site, i});
            }
        }
    });
}

void Migration::Dispatch(const MetaDataChange& change) {
    const WorldMetaData& meta = newWorld().meta;
    switch (change.changeType) {
        // An added type has no old records to go through, so its hook runs once for the whole
        // world and not once per entity.
        case ChangeType::AddComponent:
            return RequireHook<TypeAdded>(AddComponentMethodName(change.newShort()))(
                {*meta.GetComponentMeta(change.newTypeFullName), oldWorld(), newWorld()});
        case ChangeType::AddBuffer:
            return RequireHook<TypeAdded>(AddBufferMethodName(change.newShort()))(
                {*meta.GetBufferMeta(change.newTypeFullName), oldWorld(), newWorld()});
        case ChangeType::RemoveComponent: return RemoveComponents(change);
        case ChangeType::RemoveBuffer: return RemoveBuffers(change);
        case ChangeType::AddField: return AddFields(change);
        case ChangeType::RemoveField: return RemoveFields(change);
        case ChangeType::ConvertField: return ConvertFields(change);
        case ChangeType::EnumChanged: return ReplaceEnumValues(change);
    }
}

void Migration::RemoveComponents(const MetaDataChange& change) {
    // Looked up before the walk, so a missing hook throws even when no entity has the component.
    const auto& hook = RequireHook<ComponentRemoved>(RemoveComponentMethodName(change.oldShort()));
    ForEachCopy([&](const HookSite& site) {
        auto& components = site.newEntity.components;
        if (!components.Contains(change.oldTypeFullName)) return;
        hook({components.Take(change.oldTypeFullName), site});
    });
}

void Migration::RemoveBuffers(const MetaDataChange& change) {
    const auto& hook = RequireHook<BufferRemoved>(RemoveBufferMethodName(change.oldShort()));
    // By index, as a hook may add entities.
    for (size_t i = 0; i < newWorld().entities.size(); ++i) {
        UnversionedEntity& entity = newWorld().entities[i];
        if (!entity.buffers.Contains(change.oldTypeFullName)) continue;
        const auto elements = entity.buffers.Take(change.oldTypeFullName);
        // The buffer is also stripped from entities that hooks created, but these have no old
        // entity and so get no call.
        if (const auto* old = GetOldEntity(entity)) {
            hook({elements, {*old, entity, oldWorld(), newWorld()}});
        }
    }
}

void Migration::AddFields(const MetaDataChange& change) {
    const auto& hook =
        RequireHook<FieldAdded>(AddFieldMethodName(change.newShort(), change.field(), change));
    ForEachOccurrence(change, [&](const Occurrence& at) {
        // Store finds the owner only after the hook has returned, so the value lands in the right
        // map even if the hook moved it.
        at.Store(hook({at.owners(), at.site}));
    });
}

void Migration::RemoveFields(const MetaDataChange& change) {
    const auto& hook =
        RequireHook<FieldRemoved>(RemoveFieldMethodName(change.oldShort(), change.field(), change));
    ForEachOccurrence(change, [&](const Occurrence& at) {
        // Removed before the call, so that a hook can write a field of the same name into the copy
        // without losing it; the old value is still there to read in the old world.
        at.Remove();
        hook({at.oldValue(), at.owners(), at.site});
    });
}

void Migration::ConvertFields(const MetaDataChange& change) {
    const auto& hook = RequireHook<FieldConverted>(
        ConvertFieldMethodName(change.oldShort(), change.newShort(), change.field(), change));
    ForEachOccurrence(change, [&](const Occurrence& at) {
        at.Store(hook({at.oldValue(), at.owners(), at.site}));
    });
}

void Migration::ReplaceEnumValues(const MetaDataChange& change) {
    const EnumMetaData& newEnum = *newWorld().meta.GetEnumMeta(change.newTypeFullName);
    ForEachOccurrence(change, [&](const Occurrence& at) {
        const auto& value = at.oldValue().As<std::string>();
        // Enum values are kept by name. If Red and Green become Red and Blue, a stored Red stays
        // as copied and only a stored Green asks for its hook; while no record holds Green, that
        // hook may be absent.
        if (newEnum.Has(value)) return;
        const auto& hook = RequireHook<EnumValueRemoved>(
            EnumValueRemovedMethodName(change.oldShort(), change.field(), value, change));
        at.Store(hook({at.owners(), at.site}));
    });
}

}  // namespace VelmarTools::ECSGame::DataMigration
