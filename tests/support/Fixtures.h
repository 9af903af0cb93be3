#pragma once

#include <random>
#include <string>
#include <string_view>

namespace Testing {

/// The bytes of a file under tests/fixtures/. Throws when there is none.
std::string ReadFixture(std::string_view path);

/// The bytes after a few random edits of the kinds that break parsers.
std::string Mutated(std::string bytes, std::mt19937& random);

}  // namespace Testing
