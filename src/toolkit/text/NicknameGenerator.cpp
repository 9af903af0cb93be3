/*
 * Hands out nicknames from a settings list, either at random or by a stable mapping from an id.
 * The built-in list combines patterns with nouns and serves when the settings supply no other.
 */
#include "toolkit/text/NicknameGenerator.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

#include "toolkit/numbers/RandomValues.h"

namespace VelmarTools {

std::optional<std::string> NicknameGenerator::GetRandomNickname() {
    const auto& names = instance().options;
    if (names.empty()) return std::nullopt;
    return Utils::RandomElement(names);
}

std::optional<std::string> NicknameGenerator::GetNickname(std::int64_t id) {
    const auto& names = instance().options;
    if (names.empty()) return std::nullopt;
    // Keeps the low 32 bits as a signed number, then widens it so that abs also works for
    // -2147483648. An id of -1 or 4294967295 gives low = -1 and so names[1].
    const std::int64_t low = static_cast<std::int32_t>(id);
    return names[std::abs(low) % std::ssize(names)];
}

std::vector<std::string> NicknameGenerator::DefaultOptions() {
    constexpr std::array nouns{
        "Acorn",   "Badger",   "Biscuit", "Bobbin", "Button", "Clover", "Comet",   "Cricket",
        "Doodle",  "Dumpling", "Ember",   "Fern",   "Finch",  "Gecko",  "Hazel",   "Heron",
        "Juniper", "Kiwi",     "Koala",   "Lemon",  "Mango",  "Maple",  "Mitten",  "Moth",
        "Muffin",  "Noodle",   "Olive",   "Otter",  "Panda",  "Pebble", "Pickle",  "Poppy",
        "Puffin",  "Quill",    "Radish",  "Ribbon", "Sprout", "Tassel", "Thimble", "Toffee",
        "Waffle",  "Walnut",   "Wren"};
    constexpr std::array patterns{"{}",    "Cosy{}", "Tiny {}", "{}Pop", "Sir {}", "Wild{}",
                                  "{}Jam", "Neon{}", "{}Fan",   "Shy{}", "{}42"};

    std::vector<std::string> names;
    // The order fixes which id gets which name: all 43 nouns of one pattern come before the next
    // pattern, so index 43 is "CosyAcorn".
    for (const char* pattern : patterns) {
        for (const char* noun : nouns) names.push_back(fmt::format(fmt::runtime(pattern), noun));
    }
    return names;
}

}  // namespace VelmarTools
