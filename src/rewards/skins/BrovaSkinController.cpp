/*
 * Keeps each skin's state as tags on its entity and finds it through skinEntities, a map from id
 * to entity and config. At start ValidateSkins matches the entities to the catalogue, InitInfos
 * rebuilds the map, a skin is activated, and UpdateSkins then reapplies the lock and ad terms. The
 * map must be rebuilt after entities are made or removed, because the lookups by id go through it.
 * Getting a skin, by coins or by video, ends in OwnSkin.
 */
#include "rewards/skins/BrovaSkinController.h"

#include <fmt/format.h>

#include <set>

#include "game/BrovaRoot.h"
#include "game/money/BrovaMoneyController.h"
#include "rewards/skins/LegacySkinComponents.h"
#include "services/analytics/HCAnalyticsManager.h"

namespace Brova {
namespace {

int64_t IdOf(Entity skin) {
    return ECSUtils::GetComponentData<BrovaSkinId>(skin).id;
}

}  // namespace

Ref<BrovaMoneyController> BrovaSkinController::MoneyController() {
    return BrovaRoot::instance->money;
}

void BrovaSkinController::InitDefault() {
    // entity() must already exist here; BrovaSkinControllerOf creates it before calling this.
    ECSUtils::AddComponent<Brova::ActiveSkinId>(entity());
    ValidateSkins();
    // Listeners look the skin up, and after a reset the old entities are gone.
    InitInfos();
    ActivateDefaultSkin();
}

void BrovaSkinController::OnInited() {
    if (!entity()) InitDefault();
    ValidateSkins();
    InitInfos();
    // A saved id may have left the catalogue; activating it would hand listeners an id that the
    // lookups reject.
    if (skinEntities.contains(ActiveSkinId())) {
        ActivateSkin(ActiveSkinId());
    } else {
        ActivateDefaultSkin();
    }
    UpdateSkins();
}

Entity BrovaSkinController::CreateSkin(const BrovaSkinViewConfig& config) {
    const Entity skin = ECSUtils::CreateEntity(BrovaSkinId{config.id});
    if (config.startClaimed) ECSUtils::AddComponent<SkinOwned>(skin);
    if (config.GetStartLocked()) ECSUtils::AddComponent<SkinLocked>(skin);
    if (config.isForAd) ECSUtils::AddComponent<SkinForAd>(skin);
    return skin;
}

void BrovaSkinController::ValidateSkins() {
    const std::vector<SkinConfig> configs = viewConfigs();
    std::set<int64_t> missing;
    for (const SkinConfig& config : configs) missing.insert(config->id);

    for (const Entity skin : GetSkinEntities()) {
        // erase succeeds once per id, so both unknown entities and second copies go: with configs
        // 1, 2 and entities 1, 1, 3, the second 1 and the 3 are removed, and 2 is created below.
        if (!missing.erase(IdOf(skin))) ECSUtils::RemoveEntity(skin);
    }
    for (const SkinConfig& config : configs) {
        if (missing.erase(config->id)) CreateSkin(*config);
    }
}

void BrovaSkinController::InitInfos() {
    skinEntities.clear();
    for (const SkinConfig& config : viewConfigs()) skinEntities[config->id].config = config;
    // at() throws for an entity without a config, so ValidateSkins has to run before this.
    for (const Entity skin : GetSkinEntities()) skinEntities.at(IdOf(skin)).entity = skin;
}

void BrovaSkinController::ActivateDefaultSkin() {
    for (const SkinConfig& config : viewConfigs()) {
        if (config->startClaimed) return ActivateSkin(config->id);
    }
}

void BrovaSkinController::UpdateSkins() {
    for (const Entity skin : GetSkinEntities()) UpdateSkin(skin);
}

Entity BrovaSkinController::UpdateSkin(Entity skin) {
    const SkinConfig config = GetSkinConfig(IdOf(skin));
    if (!config->isForAd) {
        ECSUtils::TryRemoveComponent<SkinForAd>(skin);
    } else if (!IsOwned(skin)) {
        ECSUtils::AddComponent<SkinForAd>(skin);
    }
    // Ownership outranks the catalogue: an owned skin is unlocked even if its config now starts
    // locked, just as it does not get the ad tag back above.
    if (config->GetStartLocked() && !IsOwned(skin)) {
        ECSUtils::AddComponent<SkinLocked>(skin);
    } else {
        UnlockSkin(skin);
    }
    return skin;
}

const SkinInfo& BrovaSkinController::InfoOf(int64_t id) const {
    const auto found = skinEntities.find(id);
    if (found == skinEntities.end()) throw std::out_of_range(fmt::format("No skin {}", id));
    return found->second;
}

int64_t BrovaSkinController::ActiveSkinId() const {
    return ECSUtils::GetComponentData<Brova::ActiveSkinId>(entity()).activeSkinId;
}

std::vector<BrovaSkin> BrovaSkinController::skins() const {
    if (!ECSUtils::HasComponent<BrovaSkin>(entity())) return {};
    return ECSUtils::GetBuffer<BrovaSkin>(entity());
}

int BrovaSkinController::skinsCount() const {
    return int(skins().size());
}

bool BrovaSkinController::IsEnoughMoneyToBuy(int64_t id) const {
    // -1 is swapped for the selected id before the lookup, which would throw on it. A balance
    // equal to the price, 100 for 100, is enough.
    return money() >= GetSkinPrice(id == selected ? selectedSkinId : id);
}

bool BrovaSkinController::HasSkinsToBuy() const {
    return std::ranges::any_of(skinEntities, [this](const auto& entry) {
        const int64_t id = entry.first;
        return CanBeOwned(id) && !IsForAd(id) && IsEnoughMoneyToBuy(id);
    });
}

bool BrovaSkinController::CouldBeShownAvailable(int64_t id) const {
    return !IsOwned(id) && !IsShownAvailable(id) && IsEnoughMoneyToBuy(id);
}

SkinConfig BrovaSkinController::GetFirstToShowAvailable() const {
    for (const Entity skin : GetSkinEntities()) {
        if (CouldBeShownAvailable(IdOf(skin))) return GetSkinConfig(IdOf(skin));
    }
    return nullptr;
}

void BrovaSkinController::ShowAvailable(int64_t id) {
    ECSUtils::TryRemoveComponent<SkinNotShownAvailable>(GetSkinEntity(id));
}

bool BrovaSkinController::TryShowAvailable(int64_t id) {
    if (!CouldBeShownAvailable(id)) return false;
    ShowAvailable(id);
    return true;
}

void BrovaSkinController::SelectSkin(int64_t id) {
    selectedSkinId = id;
    SkinSelected.Raise(id);
}

void BrovaSkinController::ActivateSkin(int64_t id) {
    ECSUtils::SetComponentData(entity(), Brova::ActiveSkinId{id});
    // The id is stored before the event, so a listener that reads ActiveSkinId gets the new one.
    // SkinSelected follows SkinActivated.
    SkinActivated.Raise(id);
    SelectSkin(id);
}

void BrovaSkinController::UnlockSkin(Entity skin) {
    ECSUtils::TryRemoveComponent<SkinLocked>(skin);
    ECSUtils::TryRemoveComponent<SkinProgressiveLock>(skin);
}

void BrovaSkinController::UnlockAllSkins() {
    // The loop runs over a separate vector, so removing tags does not disturb it.
    // SkinProgressiveLock stays.
    for (const Entity skin : GetSkinEntitiesWith<SkinLocked>()) {
        ECSUtils::RemoveComponent<SkinLocked>(skin);
    }
}

void BrovaSkinController::OwnSkin(int64_t id) {
    const Entity skin = GetSkinEntity(id);
    ECSUtils::AddComponent<SkinOwned>(skin);
    ECSUtils::TryRemoveComponent<SkinForAd>(skin);
    ActivateSkin(id);
}

bool BrovaSkinController::TryBuySkin(int64_t id) {
    // Comes first, because CanBeOwned looks the id up and would throw on -1.
    if (id == selected) id = selectedSkinId;
    if (!CanBeOwned(id) || !IsEnoughMoneyToBuy(id)) return false;
    MoneyController()->PayMoney(GetSkinPrice(id));
    HCAnalyticsManager::TrackCustomEvent(NameInAnalytics() + "BoughtSkin");
    OwnSkin(id);
    return true;
}

bool BrovaSkinController::TryGetSkinForAd(int64_t id) {
    // Checked again when the reward arrives: a skin owned or locked since the offer yields false,
    // with no event tracked.
    if (!CanGetForAd(id)) return false;
    HCAnalyticsManager::TrackCustomEvent(NameInAnalytics() + "OwnForAd");
    OwnSkin(id);
    return true;
}

void BrovaSkinController::Subscribe(Object& owner, SkinHandler action) {
    // These handlers hear activation only; merely selecting a skin does not reach them.
    SkinActivated.Subscribe(owner, std::move(action));
}

}  // namespace Brova
