/*
 * Lists the kinds of level and tells the two chain kinds from the rest.
 */
#pragma once

namespace Brova {

/// Saved by name.
enum class LevelType {
    Regular,
    Bonus_Harder,
    Bonus_StarChain,
    Bonus_SewChain,
    Bonus_DifferentThreads,
    Bonus_FakeHoles,
};

constexpr bool IsChain(LevelType type) {
    return type == LevelType::Bonus_StarChain || type == LevelType::Bonus_SewChain;
}

}  // namespace Brova
