#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace Engine {

/// Names one object for ever: a slot is reused, but never with the same generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 names nothing.

    bool operator==(const Handle&) const = default;
};

/// Thrown on using a `Ref` that is empty or whose object is gone.
struct MissingObjectError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Anything that a `Ref` can point at, and that can own subscriptions, tweens and tasks.
class Object {
public:
    Object();
    /// A copy is another object, with a handle of its own.
    Object(const Object& original);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle handle() const { return handle_; }
    /// True between an object's destruction and the frame's end, when its memory is freed.
    bool isDestroyed() const { return Find(handle_) != this; }

    /// Null when the object is gone.
    static Object* Find(Handle handle);

protected:
    /// Makes every `Ref` to this object false, ahead of its destructor.
    void Retire();

private:
    Handle handle_;
};

/// While one exists, copies of `Ref`s to the given originals point at the originals' copies, even
/// at those that are not made yet.
class CopyScope {
public:
    explicit CopyScope(std::span<const Object* const> originals);
    CopyScope(const CopyScope&) = delete;
    ~CopyScope();

    static Handle Translate(Handle handle) { return current_ ? current_->Lookup(handle) : handle; }

private:
    friend class Object;
    Handle Lookup(Handle handle) const;

    struct Pair {
        Handle original, copy;
    };
    std::unordered_map<std::uint32_t, Pair> pairsBySlot_;
    static inline CopyScope* current_ = nullptr;
};

}  // namespace Engine
