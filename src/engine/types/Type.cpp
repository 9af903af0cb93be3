/*
 * Looks things up in type descriptions: Is climbs through the base and the interfaces, the field
 * searches through the base alone.
 */
#include "engine/types/Type.h"

#include <algorithm>

namespace Engine {

bool Type::Is(const Type& other) const {
    return this == &other || std::ranges::any_of(supertypes, [&](const Base& super) {
               return super.type->Is(other);
           });
}

std::vector<const Member*> Type::AllFields() const {
    // The pointers lead into the `fields` vectors, so they hold only until a field is added there.
    auto all = base ? base->AllFields() : std::vector<const Member*>();
    for (const Member& field : fields) {
        if (!field.isStatic) all.push_back(&field);
    }
    return all;
}

const Member* Type::FindField(std::string_view fieldName) const {
    // Own fields come first, so one that shares its name with a field of a base hides it.
    for (const Member& field : fields) {
        if (!field.isStatic && field.name == fieldName) return &field;
    }
    return base ? base->FindField(fieldName) : nullptr;
}

const Enumerator* Type::FindEnumerator(std::string_view valueName) const {
    const auto found = std::ranges::find(enumerators, valueName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

const Enumerator* Type::FindEnumerator(std::int64_t value) const {
    // Where several names share a value, the one registered first is found.
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

}  // namespace Engine
