// The order of the bonus levels, and when one is due.

#include <algorithm>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "game/GameConfig.h"
#include "game/levels/BrovaLevelsController.h"
#include "game/levels/BrovaLevelsView.h"
#include "toolkit/collections/Enums.h"

namespace Brova {
namespace {

std::string LowerCased(std::string name) {
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold for non-ASCII letters.
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Expects lower case, as LowerCased delivers it. Two of the names lead to the same type.
std::optional<LevelType> BonusTypeNamed(std::string_view name) {
    if (name == "harder") return LevelType::Bonus_Harder;
    if (name == "starchain") return LevelType::Bonus_StarChain;
    if (name == "minisew" || name == "sewchain") return LevelType::Bonus_SewChain;
    if (name == "fakeholes") return LevelType::Bonus_FakeHoles;
    return std::nullopt;
}

int LevelCount(LevelType type) {
    return BrovaLevelsView::instance->GetLocationsCount(type);
}

void ModifyPriority(const std::function<void(BonusLevelPriority&)>& change) {
    ECSUtils::ModifyComponent<BonusLevelPriority>(ECSUtils::GetSingleEntity<BonusLevelPriority>(),
                                                  change);
}

}  // namespace

// Valid names keep their order, and a repeated one is added again. When none is valid, the
// sequence ends up empty and IsBonusLevelToShow answers false.
void BrovaLevelsController::SetBonusSequence(const std::vector<std::string>& names) {
    std::vector<LevelType> sequence;
    std::string listing;
    for (const std::string& written : names) {
        const std::string name = LowerCased(written);
        if (const auto type = BonusTypeNamed(name)) {
            sequence.push_back(*type);
            listing += Utils::EnumName(*type) + ", ";
        } else {
            Log::Warning("---Bonus type {} is not valid", name);
        }
    }
    Log::Info("---Bonus Sequence: {}", listing);
    SetBonusSequence(std::move(sequence));
}

void BrovaLevelsController::SetBonusSequence(std::vector<LevelType> sequence) {
    if (priority().hasPriority) {
        // The priority belongs to a type in the list. If the new list lacks that type, the
        // priority is given up and the turns apply again.
        const auto first = std::ranges::find(sequence, priority().levelType);
        if (first == sequence.end()) {
            ClearPriority();
        } else {
            // Moves the priority type to the front and keeps the order of the rest: A, B, C with
            // priority C becomes C, A, B.
            std::rotate(sequence.begin(), first, first + 1);
        }
    }
    bonusTypeSequence = std::move(sequence);
    BonusLocationsCount = 0;
    for (const LevelType type : bonusTypeSequence) BonusLocationsCount += LevelCount(type);
}

bool BrovaLevelsController::IsBonusLevelToShow(int offset) const {
    const GameConfig& config = *GameConfig::instance;
    // No bonus level is due while one is being played.
    if (!config.offerBonusLevel || isBonusLevel || bonusTypeSequence.empty()) return false;

    const std::int64_t index = std::int64_t(currLocationInd()) + offset;
    const int period = config.showSpecialPeriod;
    // A period of 5 makes indexes 0, 5 and 10 due. A period of 0 makes only index 0 due, and
    // testing for it first avoids a division by zero.
    const bool due = (period == 0 ? index : index % period) == 0;
    // The next number has to lie below the total: with three bonus levels, numbers 0 to 2 are
    // offered and 3 is not.
    return due && GetBonusLevelIndex(1) < BonusLocationsCount;
}

int BrovaLevelsController::GetBonusLevelIndex(int offset) const {
    return OffsetInd(ECSUtils::GetComponentData<BonusLevelIndexTag>(e()).levelIndex, offset);
}

void BrovaLevelsController::IncrementBonusLevelIndex() {
    ECSUtils::SetComponentData(e(), BonusLevelIndexTag{GetBonusLevelIndex(1)});
}

LevelSlot BrovaLevelsController::GetBonusLevelPrefabIndex(int offset) const {
    const int number = GetBonusLevelIndex(offset);
    Log::Info("---Bonus Level Index  {0}", number);
    // Both helpers below rely on this test: a negative number would give a negative index, and an
    // empty sequence would mean a division by zero in the turns.
    if (number < 0 || bonusTypeSequence.empty()) return {};

    if (priority().hasPriority) {
        const LevelSlot slot = BonusLevelTypeByType(number);
        Log::Info("---Bonus Level Has Prio {0} {1}", Utils::EnumName(slot.type), slot.index);
        return slot;
    }
    const LevelSlot slot = BonusLevelInTurns(number);
    Log::Info("---Bonus Level No Prio {0} {1}", Utils::EnumName(slot.type), slot.index);
    return slot;
}

LevelSlot BrovaLevelsController::BonusLevelInTurns(int number) const {
    const int types = int(bonusTypeSequence.size());
    const LevelType type = bonusTypeSequence[number % types];
    const int count = LevelCount(type);
    // Each full round moves every type on by one level, and a type that runs out starts over. With
    // two types, number 5 picks the second type and round 5 / 2 = 2; if that type has two levels,
    // 2 % 2 gives its level 0.
    return count > 0 ? LevelSlot{type, number / types % count} : LevelSlot{};
}

LevelSlot BrovaLevelsController::BonusLevelTypeByType(int number) const {
    for (const LevelType type : bonusTypeSequence) {
        // A type without a level list has a count of -1, which would raise the number instead of
        // lowering it.
        const int count = std::max(LevelCount(type), 0);
        if (number < count) return {type, number};
        // What is left counts into the next type: with counts of 3 and 2, number 4 becomes 1, the
        // second level of the second type. A number past all the types gives the default slot.
        number -= count;
    }
    return {};
}

void BrovaLevelsController::TrySetBonusPriority() {
    if (priority().hasPriority) return;
    ForceSetPriority(currLevelType);
    const int types = int(bonusTypeSequence.size());
    // Turns the count from taking turns into one that runs type by type. With two types, a last
    // number of 5 means round 2, and level 2 of the type that now comes first is the same level.
    // The early return above keeps an already converted count from being divided again.
    const int rounds = types > 0 ? GetBonusLevelIndex(0) / types : 0;
    ECSUtils::SetComponentData(e(), BonusLevelIndexTag{rounds});
    // Runs after the priority is set, because that is what moves the type to the front.
    SetBonusSequence(bonusTypeSequence);
}

// Changes only the stored priority. The order of bonusTypeSequence follows when SetBonusSequence
// runs next.
void BrovaLevelsController::ForceSetPriority(LevelType type) {
    ModifyPriority([type](BonusLevelPriority& priority) {
        priority.hasPriority = true;
        priority.levelType = type;
    });
}

BonusLevelPriority BrovaLevelsController::priority() {
    return ECSUtils::GetSingleComponentData<BonusLevelPriority>();
}

void BrovaLevelsController::ClearPriority() {
    // The type stays in the component, so readers have to test hasPriority before they use it.
    ModifyPriority([](BonusLevelPriority& priority) { priority.hasPriority = false; });
}

}  // namespace Brova
