/*
 * Supplies the levels' pictures for the chooser and builds the studio in which they are made.
 * LoadLevelPreview only reads finished pictures; the studio has a camera with a render target of
 * its own and a list of level views.
 */
#include "content/chooser/Previews.h"

#include <stdexcept>

#include "content/levels/Depths.h"
#include "content/levels/LevelCatalog.h"
#include "engine/render/Texture.h"
#include "game/chooser/LevelPreviewMaker.h"
#include "game/levels/BrovaLevelView.h"

namespace Brova::Content {

std::shared_ptr<Sprite> LoadLevelPreview(const std::string& level) {
    auto picture = TryLoadSprite("previews/" + level);
    if (!picture) picture = LoadSprite("ui/controls/preview-stand-in");

    auto preview = std::make_shared<Sprite>(picture ? *picture : Sprite());
    preview->name = level;
    return preview;
}

LevelPreviewMaker& BuildPreviewStudio(const std::vector<std::string>& levels) {
    Node& studio = Node::Create("PreviewStudio");
    auto& maker = studio.Add<LevelPreviewMaker>();
    maker.toyContainer = studio.AddChild("Toy");
    // The camera sees 17 units in height and, at 1280 to 1600, 13.6 in width, so the largest toy
    // leaves 0.7 above and below and 0.6 at each side.
    maker.maxSize = {12.4f, 15.6f};

    maker.camera = studio.AddChild("Camera").Add<Camera>();
    maker.camera->node().setLocalPosition({0, 0, depth::camera});
    maker.camera->orthographicSize = 8.5f;  // Inside the mat's border.
    maker.camera->target = std::make_shared<RenderTarget>(1280, 1600);

    for (const std::string& name : levels) {
        const Ref<Node> level = Templates::Load(LevelReference(name).id);
        if (!level) throw std::runtime_error("The level \"" + name + "\" cannot be loaded");
        maker.levels.emplace_back(level->Get<BrovaLevelView>());
    }
    return maker;
}

}  // namespace Brova::Content
