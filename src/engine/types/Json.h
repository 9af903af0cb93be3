#pragma once

#include "engine/types/Value.h"

/// JSON for registered types. Records are objects keyed by field name, and enumerations are names.
/// Opaque and `NotSerialized` fields are neither written nor read.
///
/// Reading also takes an enumeration as its number, a record as an array of its fields in order
/// (`[1, 2]` for a vector) and a colour as "#RRGGBB".
namespace Engine::Json {

enum class UnknownFields { Ignore, Report };

struct ReadResult {
    /// False when the text is not JSON at all; the target is then untouched.
    bool parsed = true;
    /// One line for each, such as "holes[2].at: expected a number". Those fields keep their values.
    std::vector<std::string> problems;

    explicit operator bool() const { return problems.empty(); }
};

/// On one line.
std::string Write(const Value& value);

/// Overwrites the fields that the text names; a list or a map is replaced as a whole.
[[nodiscard]] ReadResult Read(std::string_view text, const Value& target,
                              UnknownFields unknown = UnknownFields::Ignore);

/// The members of an object of no registered type, each as a text; null is the empty text. Nothing
/// when `text` is not an object.
std::optional<std::map<std::string, std::string>> ReadAsTexts(std::string_view text);

}  // namespace Engine::Json
