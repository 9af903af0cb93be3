/*
 * Gives the main scene its level lists and the look of each level type. The lists come from the
 * catalogue, one sequence for each value of LevelType, and hold references to the levels. The
 * looks are written out here by hand, so a new type needs an entry in the configs as well.
 */
#include "content/scenes/LevelLists.h"

#include "content/levels/LevelCatalog.h"
#include "content/ui/Palette.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "game/levels/BrovaLevelsView.h"
#include "game/levels/LevelsConfig.h"
#include "toolkit/collections/Enums.h"

namespace Brova::Content {
namespace {

// The references and the names run in the same order, one of each per level. The names are moved
// away last, once the references have been made from them.
LevelsSequence SequenceOf(LevelType type) {
    std::vector<std::string> names = LevelNames(type);
    std::vector<TemplateReference> references;
    references.reserve(names.size());
    for (const std::string& name : names) references.push_back(LevelReference(name));
    return {type, std::move(references), /*autofill=*/false, std::move(names)};
}

// The text key goes into both localisation keys: "Harder" gives Level_Harder_Description and
// Level_Harder_Name.
LevelConfig Describe(LevelType type, std::string_view textKey, std::string_view icon,
                     const Tone& tone) {
    return {.type = type,
            .name = "No. ",
            .icon = LoadSprite(fmt::format("ui/icons/{}", icon)),
            .color = tone.face,
            .locDescriptionKey = fmt::format("Level_{}_Description", textKey),
            .locTypeNameKey = fmt::format("Level_{}_Name", textKey)};
}

}  // namespace

void AddLevelsView(Node& node) {
    auto& view = node.Add<BrovaLevelsView>();
    view.loadByReference = true;
    // A damaged catalogue must not keep the main scene from loading.
    Guarded([&] {
        for (const LevelType type : Utils::EnumValues<LevelType>()) {
            // Lists are added one by one, so if a type throws, those before it stay and those
            // after it are left out.
            view.levelSequences.push_back(SequenceOf(type));
        }
    });
}

void AddLevelsConfig(Node& node) {
    using enum LevelType;
    node.Add<LevelsConfig>().configs = {
        Describe(Regular, "Regular", "spool", palette::green),
        Describe(Bonus_Harder, "Harder", "bonus-harder", palette::pink),
        Describe(Bonus_StarChain, "StarChain", "bonus-star-chain", palette::plum),
        Describe(Bonus_SewChain, "SewChain", "bonus-sew-chain", palette::blue),
        Describe(Bonus_FakeHoles, "FakeHoles", "bonus-fake-holes", palette::gold),
        Describe(Bonus_DifferentThreads, "DifferentThreads", "bonus-different-threads",
                 palette::green),
    };
}

}  // namespace Brova::Content
