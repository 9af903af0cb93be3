#pragma once

#include "engine/entities/EntityStore.h"
#include "engine/types/TypeBuilder.h"

// A registered name is the type's or the field's name in save files. Changing one, or the set of
// saved types, takes a new data version and a migration step.
namespace VelmarTools::ECSGame {

template <class T>
Engine::TypeBuilder<T> RegisterComponent(std::string fullName) {
    return Engine::RegisterStruct<T>(std::move(fullName)).With(Engine::ComponentData());
}

template <class T>
void RegisterTag(std::string fullName) {
    RegisterComponent<T>(std::move(fullName)).Field("_", &T::_);
}

template <class T>
Engine::TypeBuilder<T> RegisterBufferElement(std::string fullName) {
    return Engine::RegisterStruct<T>(std::move(fullName)).With(Engine::BufferElement());
}

// The toolkit's saved types and the settings of saving.
void RegisterSavedTypes();

}  // namespace VelmarTools::ECSGame
