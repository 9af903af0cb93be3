#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {
struct Sprite;
}

namespace Brova {

inline constexpr std::int64_t noId = -1;

class IdContainer {
public:
    virtual ~IdContainer() = default;
    virtual std::int64_t Id() const = 0;
    virtual void setId(std::int64_t id) = 0;
};

/// An entry of a catalogue. Saves know it by its id, which therefore never changes.
class BrovaItemViewConfig : public IdContainer {
public:
    std::string name;
    std::int64_t id = noId;
    std::shared_ptr<Engine::Sprite> ico;

    std::int64_t Id() const override { return id; }
    void setId(std::int64_t value) override { id = value; }

    /// Derives the id from the name.
    void UpdateID();
    /// Does so only for an entry that has no id yet: neither -1 nor 0 is one.
    void EnsureID();
};

/// Aids for whoever writes a catalogue.
namespace IdHandler {

/// Gives a random id to each item that has none, or the same as the item before it.
void CheckListIds(std::span<IdContainer* const> list);
/// -1 when the id that was drawn is taken.
std::int64_t GetRandomId(std::span<IdContainer* const> list);

}  // namespace IdHandler
}  // namespace Brova
