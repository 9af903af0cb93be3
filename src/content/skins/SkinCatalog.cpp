/*
 * Turns the skin catalogue's JSON into config objects in three lists, for threads, hands and
 * backgrounds, and answers lookups over all of them. BuildSkinCatalog must run first, because the
 * lookups read the catalogue it stores in builtCatalog.
 */
#include "content/skins/SkinCatalog.h"

#include <fmt/format.h>

#include "content/levels/Stitches.h"
#include "content/skins/LevelSkins.h"
#include "content/skins/SkinDescriptions.h"
#include "content/skins/ThreadPreviews.h"
#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "rewards/skins/SkinFamilies.h"

namespace Brova::Content {
namespace {

// The rest of the scene is built from it before it is created, and so before it is the instance.
Ref<BrovaSkinViewConfigs> builtCatalog;

// Copies what the three kinds have in common; the caller adds the rest. The list holds shared
// pointers, so the returned reference stays good when the list grows.
template <class Config>
Config& AddSkin(std::vector<std::shared_ptr<Config>>& list, const SkinDescription& description) {
    Config& config = *list.emplace_back(std::make_shared<Config>());
    config.name = description.name;
    config.id = description.id;
    config.ico = LoadSprite("ui/" + description.icon);
    config.startClaimed = description.startClaimed;
    config.price = description.price;
    config.isForAd = description.isForAd;
    config.isUnique = description.isUnique;
    config.lockType = description.lockType;
    // Comes after the id is copied, so that it sees the one from the catalogue.
    config.EnsureID();
    return config;
}

// Threads come first, then hands, then backgrounds. The vector is a new one, so SkinsLockedBy can
// erase from it without touching the catalogue.
std::vector<SkinConfig> AllSkins() {
    const BrovaSkinViewConfigs& catalog = *builtCatalog;
    std::vector<SkinConfig> all(catalog.lineSkins.begin(), catalog.lineSkins.end());
    all.insert(all.end(), catalog.handSkins.begin(), catalog.handSkins.end());
    all.insert(all.end(), catalog.bgItems.begin(), catalog.bgItems.end());
    return all;
}

}  // namespace

void BuildSkinCatalog(Node& holder) {
    holder.AddChild("MoneySkinConfig").Add<BrovaMoneySkinConfig>();
    holder.AddChild("ProgressSkinConfig").Add<BrovaProgressSkinConfig>();
    AddPreviewMaker(holder);

    auto& catalog = holder.AddChild("Skins").Add<BrovaSkinViewConfigs>();
    builtCatalog = catalog;
    // A file that cannot be read counts as an empty text, which has no skin to start in, so
    // ReadSkinDescriptions throws.
    const SkinDescriptions skins =
        ReadSkinDescriptions(Resources::Read("skins/catalog.json").value_or(""));
    for (const SkinDescription& skin : skins.threads) {
        BrovaLineSkinViewConfig& config = AddSkin(catalog.lineSkins, skin);
        // The cast assigns the LineSkin part alone and keeps the name, price and other fields from
        // AddSkin. It must come before the preview, which takes the config's lineMaterial.
        static_cast<LineSkin&>(config) = BuildLineSkin(skin.thread);
        config.iconRenderer = BuildThreadPreview(skin.thread, config.lineMaterial);
    }
    for (const SkinDescription& skin : skins.hands) AddSkin(catalog.handSkins, skin);
    for (const SkinDescription& skin : skins.backgrounds) {
        AddSkin(catalog.bgItems, skin).backgroundMaterial = BackgroundMaterial(skin.picture);
    }
}

std::vector<SkinConfig> SkinsLockedBy(SkinLockType feature) {
    std::vector<SkinConfig> skins = AllSkins();
    std::erase_if(skins, [&](const SkinConfig& skin) { return skin->lockType != feature; });
    return skins;
}

// If two skins had the same name, the first in the order of AllSkins would be found.
SkinConfig SkinNamed(std::string_view name) {
    for (const SkinConfig& skin : AllSkins()) {
        if (skin->name == name) return skin;
    }
    throw std::out_of_range(fmt::format("No skin \"{}\"", name));
}

}  // namespace Brova::Content
