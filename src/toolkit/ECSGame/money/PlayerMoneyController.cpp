/*
 * Keeps the player's money in a component on the player entity and writes the amount through
 * SetAmount. AddMoney applies the boosts and records regular income in a history, from which
 * UpdateIncome makes a new estimate at intervals. Timed boosts and soaked rewards are entities
 * with a DurableProcess as their timer; when a reward's timer ends, OnUpdate moves it on from
 * Explosion through FirstAddingDelay to AddingMoney, where it pays one chunk per timer. A
 * MoneySoakEffect must exist while rewards are soaking, because its durations and coin count set
 * the timetable.
 */
#include "toolkit/ECSGame/money/PlayerMoneyController.h"

#include <algorithm>
#include <cmath>

#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/ECSGame/money/MoneySoakEffect.h"

namespace VelmarTools::ECSGame {
namespace {

/// A smaller boost is a rounding error.
constexpr float minBonusRatio = 1.001f;

/// Chunks are the differences of these rounded totals, so they are whole and lose nothing.
double GetMoneyAddedBefore(int moneyChunks, double totalIncome, int chunksCount) {
    // A total of 10 in 3 chunks has the rounded totals 0, 3, 7 and 10, so the chunks are 3, 4 and
    // 3.
    return std::nearbyint(moneyChunks * totalIncome / chunksCount);
}

}  // namespace

void PlayerMoneyController::InitDefault() {
    ECSUtils::AddComponent(PlayerController::entity(), PlayerMoney{});
}

void PlayerMoneyController::OnInited() {
    instance = this;
    const float interval = IncomeUpdateInterval();
    // By default 30 / 10 = 3 items. There is at least one, so that the seeded amount is not lost
    // when the interval is longer than the window.
    const int count = interval > 0 ? std::max(1, RoundToInt(HistoryLength() / interval)) : 1;
    // The history lives in memory alone, so a session begins as if the current amount had been
    // earned within the window.
    history_.Seed(amount(), count, GameTime::time(), HistoryLength());
}

PlayerMoney PlayerMoneyController::GetData() {
    return ECSUtils::GetComponentData<PlayerMoney>(PlayerController::entity());
}

void PlayerMoneyController::SetAmount(double amount) {
    ECSUtils::ModifyComponent<PlayerMoney>(PlayerController::entity(),
                                           [&](PlayerMoney& data) { data.amount = amount; });
}

void PlayerMoneyController::AddMoney(double income, bool regular) {
    const double added = incomeMultiplier() * income;
    SetAmount(amount() + added);
    // Records the boosted sum, so the estimate includes the multipliers that were running.
    if (regular) history_.Add(added, GameTime::time(), HistoryLength());
}

void PlayerMoneyController::PayMoney(double pay, const std::string& reason) {
    const double before = amount();
    onMoneySpent.Raise(pay, before, reason);
    // Written from the amount read before the event, so a change made by a listener would be
    // overwritten.
    SetAmount(before - pay);
}

void PlayerMoneyController::DebugMultiply(double multiplier) {
    // Multiplying 0 would stay at 0, so the value 1 gives later calls something to grow.
    SetAmount(amount() > 0 ? amount() * multiplier : 1);
}

Entity PlayerMoneyController::AddMultiplier(double multiplier, float duration) {
    return ECSUtils::CreateEntity(IncomeMultiplier{multiplier},
                                  DurableProcess::Create(duration, 0, true));
}

IncomeMultiplierDuration PlayerMoneyController::GetIncomeMultiplierDuration() {
    IncomeMultiplierDuration all;
    ECSUtils::ForEachEntityWith<IncomeMultiplier, DurableProcess>([&](Entity entity) {
        const auto process = ECSUtils::GetComponentData<DurableProcess>(entity);
        // An ended boost is dropped before it can count towards the product or the shortest time.
        if (process.finished()) return ECSUtils::RemoveEntity(entity);
        // Boosts multiply: x2 with 10 seconds left and x3 with 5 give x6 and 5 seconds.
        all.multiplier *= ECSUtils::GetComponentData<IncomeMultiplier>(entity).multiplier;
        all.minTime = std::min(all.minTime, process.remaining());
    });
    return all;
}

void PlayerMoneyController::OnUpdate() {
    UpdateIncome();
    ECSUtils::ForEachEntityWith<MoneySoaking, DurableProcess>([&](Entity entity) {
        if (!ECSUtils::IsInProcess(entity)) AdvanceSoaking(entity);
    });
}

void PlayerMoneyController::UpdateIncome() {
    // Comes before the estimate, in which an earning much older than the window would get a
    // negative weight.
    history_.Trim(time, HistoryLength());
    ECSUtils::ModifyComponent<PlayerMoney>(PlayerController::entity(), [&](PlayerMoney& data) {
        data.remainingToUpdate -= deltaTime;
        if (data.remainingToUpdate > 0) return;
        data.remainingToUpdate = IncomeUpdateInterval();
        data.income = history_.EstimatePerMinute(time, HistoryLength());
    });
}

Ref<MoneySoakEffect> PlayerMoneyController::soakView() const {
    return MoneySoakEffect::instance;
}

bool PlayerMoneyController::shouldSoak() const {
    return !ECSUtils::GetAllEntitiesWith<MoneySoaking>().empty();
}

void PlayerMoneyController::AddMoneySoaked(double income, double additionalMultiplier,
                                           CurrencyType currency) {
    // Dividing by the location's multiplier keeps that one from counting as a bonus. With an
    // income already boosted x3 in a x3 location, the result is 1 without a running boost and 2
    // with a x2 boost. The value decides the bonus flag alone; totalIncome is stored as given,
    // since AddMoney applies the running boosts to each chunk when it is paid.
    const double boost =
        incomeMultiplier() * additionalMultiplier / Get<LocationsController>()->multiplier();
    const MoneySoaking soaking{
        .currency = currency, .totalIncome = income, .bonus = boost > minBonusRatio};
    ECSUtils::CreateEntity(soaking, DurableProcess::Create(soakView()->explosionDuration));
}

void PlayerMoneyController::AdvanceSoaking(Entity entity) {
    using enum MoneySoaking::State;
    const MoneySoakEffect& view = *soakView();
    auto soaking = ECSUtils::GetComponentData<MoneySoaking>(entity);
    // State and timer are replaced together, so the new state lasts for its own duration before
    // OnUpdate comes back to it.
    const auto enter = [&](MoneySoaking::State state, float seconds) {
        soaking.state = state;
        ECSUtils::SetComponentData(entity, soaking);
        ECSUtils::SetComponentData(entity, DurableProcess::Create(seconds));
    };

    switch (soaking.state) {
        case Explosion:
            // This delay and the first AddingMoney timer add up to one flight: with 0.3 seconds
            // per flight and 0.1 between launches, 0.2 + 0.1 = 0.3. The first chunk is thus due as
            // the first coin lands, and the next ones follow at the pace of the launches.
            enter(FirstAddingDelay, view.particleFlyDuration - view.timeBetweenParticlesLaunch());
            break;
        case FirstAddingDelay: enter(AddingMoney, view.timeBetweenParticlesLaunch()); break;
        case AddingMoney: PayChunk(entity, soaking); break;
    }
}

void PlayerMoneyController::PayChunk(Entity entity, MoneySoaking soaking) {
    // At least 1, because the count is a divisor below and sets the upper bound of the clamp; an
    // effect without coins pays everything in one chunk.
    const int chunks = std::max(1, soakView()->particlesCount());
    // A payout that was saved under a larger burst must not pay more than its total.
    const int paid = std::clamp(soaking.moneyChunksCompleted, 0, chunks - 1);
    soaking.moneyChunksCompleted = paid + 1;

    if (soaking.moneyChunksCompleted == chunks) {
        ECSUtils::RemoveEntity(entity);
    } else {
        ECSUtils::SetComponentData(entity, soaking);
        // Restarts the timer with the duration it got on entering AddingMoney, so chunks stay one
        // launch interval apart.
        ECSUtils::ModifyComponent<DurableProcess>(
            entity, [](DurableProcess& process) { process.elapsed = 0; });
    }
    // Another currency runs through the same steps, but adds nothing to this amount.
    if (soaking.currency == CurrencyType::Soft) {
        // Passed as not regular, which keeps one-off rewards out of the income estimate.
        AddMoney(GetMoneyAddedBefore(paid + 1, soaking.totalIncome, chunks) -
                     GetMoneyAddedBefore(paid, soaking.totalIncome, chunks),
                 false);
    }
}

}  // namespace VelmarTools::ECSGame
