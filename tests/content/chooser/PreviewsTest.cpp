/*
 * Runs the studio that photographs toys for the chooser, and loads the pictures back. The studio
 * places a toy, fits it into a box, draws it into a render target and writes a PNG under the data
 * folder. The tests look at the files, at the fitted toy and at a failing write.
 */
#include "content/chooser/Previews.h"

#include "content/levels/LevelCatalog.h"
#include "engine/host/Files.h"
#include "engine/render/Texture.h"
#include "game/chooser/LevelPreviewMaker.h"
#include "support/SceneDriver.h"

namespace Brova::Content {
namespace {

class Previews : public testing::Test {
protected:
    Previews() {
        // The result is dropped; the call is made for its effect, before the levels are installed.
        scene.renderer();
        InstallLevels();
    }

    // Swaps in a target of 32 by 40 pixels before the first picture is made, which keeps drawing
    // and writing short.
    LevelPreviewMaker& SmallStudio(const std::vector<std::string>& levels) {
        LevelPreviewMaker& maker = BuildPreviewStudio(levels);
        maker.camera->target = std::make_shared<RenderTarget>(32, 40);
        return maker;
    }

    Testing::SceneDriver scene;
};

TEST_F(Previews, EachLevelIsWrittenIntoANewFolderAndClearedAway) {
    LevelPreviewMaker& maker = SmallStudio({"bear", "whale", "swan"});
    maker.MakeLevelPreview();

    const auto folder = scene.dataFolder.path() / "Brova/LevelsPreviews";
    EXPECT_EQ(Files::List(folder, "*.png").size(), 3u);
    // Different bytes show that each toy was drawn, not one picture saved under several names.
    EXPECT_NE(Files::Read(folder / "bear.png"), Files::Read(folder / "whale.png"));
    EXPECT_TRUE(maker.toyContainer->children().empty());
}

TEST_F(Previews, AToyFillsTheBoxAndStaysInsideIt) {
    LevelPreviewMaker& maker = SmallStudio({"bunny"});
    // With this set the toy is still there after the run and can be measured, whereas the full run
    // leaves the container empty.
    maker.onlyFirst = true;
    maker.MakeLevelPreview();

    LevelPreviewMaker::ToyObject shown =
        LevelPreviewMaker::ToyObject::FindMeshFilters(*maker.acctiveToy);
    const Bounds bounds = shown.CalcBounds();
    // The larger share must be 1. A toy 2 wide and 2 high in a box of 2 by 4 has shares of 1 and
    // 0.5: it touches the sides and stays below the top.
    const Vec2 share = Vec2(bounds.size()) / maker.maxSize;
    EXPECT_NEAR(std::max(share.x, share.y), 1, 1e-3);
    EXPECT_NEAR(bounds.center.x, 0, 1e-3);
    EXPECT_NEAR(bounds.center.y, maker.maxSize.y / 2, 1e-3);
}

TEST_F(Previews, AFailedWriteIsReported) {
    // A plain file with the folder's name keeps the folder from being made.
    Files::WriteAtomically(scene.dataFolder.path() / "Brova", "a file in the folder's way");
    EXPECT_ANY_THROW(SmallStudio({"bear"}).MakeLevelPreview());
}

TEST_F(Previews, ALevelWithoutAPictureGetsAStandInUnderItsOwnName) {
    const auto preview = LoadLevelPreview("brand-new");
    EXPECT_EQ(preview->name, "brand-new");
    EXPECT_TRUE(preview->texture);
    EXPECT_NE(preview->texture, LoadLevelPreview("bear")->texture);
}

}  // namespace
}  // namespace Brova::Content
