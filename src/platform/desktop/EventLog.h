#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "engine/core/PerRun.h"
#include "engine/types/Value.h"
#include "platform/Prelude.h"

/// What the outside services would have been sent: "events.jsonl" in the data folder, one JSON
/// object a line.
namespace Platform::EventLog {

/// A file that would grow past this becomes "events.old.jsonl", in place of the one before.
inline constexpr std::uintmax_t maxBytes = 256 * 1024;

/// While set, every event goes to the game's log too.
inline PerRun<bool> echoes;

struct Field {
    template <class T>
    Field(std::string_view key, T data) : name(key), value(Value::Of(std::move(data))) {}

    std::string_view name;
    Value value;
};

std::filesystem::path path();

/// Writes the members "time" and "event", then the fields. An event that cannot be written is lost.
void Append(std::string_view event, std::initializer_list<Field> fields);

}  // namespace Platform::EventLog
