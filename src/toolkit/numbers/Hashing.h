#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <ranges>
#include <string_view>

// These hashes are stored in saves and preferences and pick levels and rewards: every constant and
// step is part of the format.
namespace VelmarTools::Utils {

inline constexpr std::int64_t startHashSalt = 925549877;

namespace Detail {

/// Wraps as unsigned, shifts as signed.
constexpr std::int64_t MixHash(std::uint64_t value, std::uint64_t addend = 0) {
    const auto mixed = static_cast<std::int64_t>(value * 2049 + addend);
    return mixed ^ (mixed >> 7);
}

}  // namespace Detail

/// Of any integer or flag. A template, so that a pointer cannot pass for a flag.
template <std::integral Integer>
constexpr std::int64_t ToHash(Integer val) {
    return Detail::MixHash(static_cast<std::uint64_t>(val), 1896451697973);
}

/// The 32-bit hash of a text's UTF-16 units, up to the first zero unit.
std::int32_t TextHash(std::string_view text);

inline std::int64_t ToHash(std::string_view val) {
    return TextHash(val);
}
inline std::int64_t ToHash(const char* val) {
    return val ? TextHash(val) : startHashSalt;
}

template <std::integral... Integers>
constexpr std::int64_t ToHash(std::int64_t val1, std::int64_t val2, Integers... vals) {
    std::int64_t hash = ToHash(val1);
    for (const std::int64_t next : {val2, static_cast<std::int64_t>(vals)...}) {
        hash = Detail::MixHash(static_cast<std::uint64_t>(hash) + static_cast<std::uint64_t>(next));
    }
    return hash;
}

template <std::ranges::input_range Items, class ItemToHash>
std::int64_t ToHash(const Items& items, ItemToHash itemToHash) {
    std::int64_t hash = startHashSalt;
    for (const auto& item : items) hash = ToHash(hash, std::invoke(itemToHash, item));
    return hash;
}

}  // namespace VelmarTools::Utils
