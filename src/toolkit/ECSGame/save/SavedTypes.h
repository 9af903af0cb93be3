#pragma once

#include "engine/entities/EntityStore.h"
#include "engine/types/TypeBuilder.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"

/// A registered name is the type's or the field's name in save files. Changing one, or the set of
/// saved types, takes a new data version and a migration step.
namespace VelmarTools::ECSGame {
namespace SavedTypesDetail {

struct AnyField {
    template <class T>
    operator T() const;
};

/// An aggregate has as many fields as it takes initialisers.
template <class T, class... Fields>
constexpr size_t CountFields() {
    if constexpr (requires { T{Fields()..., AnyField()}; }) {
        return CountFields<T, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

template <class T, class Marker>
Engine::TypeBuilder<T> Register(std::string fullName) {
    return Engine::RegisterStruct<T>(std::move(fullName))
        .With(Marker())
        .With(DataMigration::WorldMetaDataUtils::DeclaredFields{CountFields<T>()});
}

}  // namespace SavedTypesDetail

template <class T>
Engine::TypeBuilder<T> RegisterComponent(std::string fullName) {
    return SavedTypesDetail::Register<T, Engine::ComponentData>(std::move(fullName));
}

template <class T>
void RegisterTag(std::string fullName) {
    RegisterComponent<T>(std::move(fullName)).Field("_", &T::_);
}

template <class T>
Engine::TypeBuilder<T> RegisterBufferElement(std::string fullName) {
    return SavedTypesDetail::Register<T, Engine::BufferElement>(std::move(fullName));
}

/// The toolkit's saved types and the settings of saving.
void RegisterSavedTypes();

}  // namespace VelmarTools::ECSGame
