/*
 * Gives each object a handle, a slot number with a generation, and looks objects up by it.
 * Releasing a slot raises its generation, so older handles stop matching even after reuse.
 * CopyScope reserves the copies' handles before the copies exist, and the copy constructor then
 * claims them, so references within a copied group can be redirected in whatever order its members
 * are made.
 */
#include "engine/core/Object.h"

#include <fmt/format.h>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    // Starts at 1, so that a default Handle, with generation 0, finds nothing.
    std::uint32_t generation = 1;
};

// These outlive a run, so that a static Ref of an earlier run is simply false in the next.
constinit std::vector<Slot> slots;
constinit std::vector<std::uint32_t> freeSlots;

Handle Reserve() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    const std::uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return {slot, slots[slot].generation};
}

void Release(Handle handle) {
    Slot& slot = slots[handle.slot];
    // An object retired early comes here again from its destructor; by then the generation
    // differs, and the slot's next user is left alone.
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    // A generation that wraps to 0 takes the slot out of use, since reusing it would repeat old
    // handles.
    if (++slot.generation != 0) freeSlots.push_back(handle.slot);
}

}  // namespace

Object::Object() : handle_(Reserve()) {
    slots[handle_.slot].object = this;
}

Object::Object(const Object& original) : handle_(CopyScope::Translate(original.handle_)) {
    // The handle is unchanged outside a scope or for an object not listed in it, and already taken
    // if the original is copied twice. Either way this copy needs a fresh one.
    if (handle_ == original.handle_ || Find(handle_)) handle_ = Reserve();
    slots[handle_.slot].object = this;
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    Release(handle_);
}

Object* Object::Find(Handle handle) {
    if (handle.slot >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.slot];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

CopyScope::CopyScope(std::span<const Object* const> originals) {
    if (current_) throw std::logic_error("a copy constructor must not copy a node tree");
    for (const Object* original : originals) {
        pairsBySlot_[original->handle().slot] = {original->handle(), Reserve()};
    }
    current_ = this;
}

CopyScope::~CopyScope() {
    current_ = nullptr;
    for (const auto& [slot, pair] : pairsBySlot_) {
        // Frees handles whose copy was never made. If the copy was made and has already gone,
        // Release sees a newer generation and does nothing.
        if (!Object::Find(pair.copy)) Release(pair.copy);
    }
}

Handle CopyScope::Lookup(Handle handle) const {
    const auto found = pairsBySlot_.find(handle.slot);
    // The map is keyed by slot alone, so a stale handle to the slot's earlier object must be told
    // apart and left as it is.
    const bool copied = found != pairsBySlot_.end() && found->second.original == handle;
    return copied ? found->second.copy : handle;
}

void ThrowMissingObject(const std::type_info& type, Handle handle) {
    throw MissingObjectError(fmt::format("the {} {}", ShortTypeName(type),
                                         handle == Handle{} ? "is missing" : "has been destroyed"));
}

}  // namespace Engine
