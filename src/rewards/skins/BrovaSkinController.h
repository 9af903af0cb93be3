#pragma once

#include <map>

#include "engine/core/Event.h"
#include "rewards/skins/BrovaSkinViewConfig.h"
#include "rewards/skins/SkinComponents.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"
#include "toolkit/skins/CharacterSkinSetter.h"

namespace Brova {

class BrovaMoneyController;
struct BrovaSkin;

struct SkinInfo {
    Entity entity;
    SkinConfig config;
};

/// The skins of one kind: an entity each, whose tags are its state, and one entity that names the
/// active skin. Every start brings the saved state in line with the catalogue.
///
/// An id that the kind's catalogue does not hold throws `std::out_of_range`.
class BrovaSkinController : public Controller, public DiZador::ISkinController {
public:
    /// In place of an id, where that is allowed: the selected skin.
    static constexpr int64_t selected = -1;

    int64_t selectedSkinId = 0;  ///< In the shop; not saved.
    Event<int64_t> SkinActivated;
    Event<int64_t> SkinSelected;

    /// The null entity when the world has none.
    virtual Entity entity() const = 0;
    virtual std::vector<SkinConfig> viewConfigs() const { return {}; }
    virtual std::string NameInAnalytics() const { return "SKINS:"; }
    static Ref<BrovaMoneyController> MoneyController();

    virtual std::vector<Entity> GetSkinEntities() const = 0;
    template <class T>
    std::vector<Entity> GetSkinEntitiesWith() const {
        std::vector<Entity> skins = GetSkinEntities();
        std::erase_if(skins, [](Entity skin) { return !ECSUtils::HasComponent<T>(skin); });
        return skins;
    }
    int SkinsCount() const { return int(GetSkinEntities().size()); }
    Entity GetSkinEntity(int64_t id) const { return InfoOf(id).entity; }
    SkinConfig GetSkinConfig(int64_t id) const { return InfoOf(id).config; }
    int GetSkinPrice(int64_t id) const { return InfoOf(id).config->price; }
    int64_t ActiveSkinId() const;

    /// The list in which older saves kept the kind's skins. Empty in current data.
    std::vector<BrovaSkin> skins() const;
    int skinsCount() const;

    bool IsLocked(int64_t id) const { return Has<SkinLocked>(id); }
    bool IsOwned(int64_t id) const { return Has<SkinOwned>(id); }
    static bool IsOwned(Entity skin) { return ECSUtils::HasComponent<SkinOwned>(skin); }
    bool IsForAd(int64_t id) const { return Has<SkinForAd>(id); }
    bool HasProgressiveLock(int64_t id) const { return Has<SkinProgressiveLock>(id); }
    bool IsSelectedLocked() const { return IsLocked(selectedSkinId); }
    bool IsSelectedOwned() const { return IsOwned(selectedSkinId); }
    bool CanBeOwned(int64_t id) const { return !IsOwned(id) && !IsLocked(id); }
    bool CanGetForAd(int64_t id) const { return IsForAd(id) && CanBeOwned(id); }
    bool IsEnoughMoneyToBuy(int64_t id = selected) const;
    /// Some skin can be had for the player's coins right now.
    bool HasSkinsToBuy() const;

    // A skin is announced once, when the player can first afford it.
    bool IsShownAvailable(int64_t id) const { return !Has<SkinNotShownAvailable>(id); }
    bool CouldBeShownAvailable(int64_t id) const;
    /// Null when there is none.
    SkinConfig GetFirstToShowAvailable() const;
    bool AnyNotShownAvailable() const { return GetFirstToShowAvailable() != nullptr; }
    virtual void ShowAvailable(int64_t id);
    bool TryShowAvailable(int64_t id);

    virtual void SelectSkin(int64_t id);
    /// Also selects it. The caller sees to it that the skin is owned.
    virtual void ActivateSkin(int64_t id);
    /// Lasts until the next start, unless the skin is owned by then.
    virtual void UnlockSkin(int64_t id) { UnlockSkin(GetSkinEntity(id)); }
    virtual void UnlockSkin(Entity skin);
    void UnlockAllSkins();
    /// For good, and whatever it costs. Also activates it.
    virtual void OwnSkin(int64_t id);
    virtual bool TryBuySkin(int64_t id = selected);
    /// For once the video has been watched.
    virtual bool TryGetSkinForAd(int64_t id);

    void Subscribe(Object& owner, SkinHandler action) override;
    void Unsubscribe(const Object& owner) override { SkinActivated.Unsubscribe(owner); }
    void InvokeSkinActivated(int64_t id) override { SkinActivated.Raise(id); }
    int64_t GetSkinId() override { return ActiveSkinId(); }

    void InitDefault() override;
    void OnInited() override;
    int updateEvery() const override { return 2; }

protected:
    virtual Entity CreateSkin(const BrovaSkinViewConfig& config);
    /// Leaves exactly one entity for each config.
    virtual void ValidateSkins();
    /// Applies the config's terms, which may have changed since the game was saved.
    virtual Entity UpdateSkin(Entity skin);
    virtual void UpdateSkins();

private:
    void InitInfos();
    void ActivateDefaultSkin();
    const SkinInfo& InfoOf(int64_t id) const;
    template <class Tag>
    bool Has(int64_t id) const {
        return ECSUtils::HasComponent<Tag>(GetSkinEntity(id));
    }

    std::map<int64_t, SkinInfo> skinEntities;
};

/// The kind whose controller entity is tagged `TController`, and whose skins are tagged `TSkin`.
template <class TController, class TSkin>
class BrovaSkinControllerOf : public BrovaSkinController {
public:
    Entity entity() const override { return ECSUtils::GetSingleEntity<TController>(true); }
    std::vector<Entity> GetSkinEntities() const override {
        return ECSUtils::GetAllEntitiesWith<BrovaSkinId, TSkin>();
    }
    void InitDefault() override {
        ECSUtils::CreateEntity(TController{});
        BrovaSkinController::InitDefault();
    }

protected:
    Entity CreateSkin(const BrovaSkinViewConfig& config) override {
        const Entity skin = BrovaSkinController::CreateSkin(config);
        ECSUtils::AddComponent<TSkin>(skin);
        return skin;
    }
};

}  // namespace Brova
