/*
 * Checks that preloading reads a tree's mesh textures one a step, in the order of its children,
 * and stops once the tree is destroyed.
 */
#include "engine/render/Preload.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace {

using namespace Engine;

TEST(Preload, ReadsOnePictureAFrameUntilTheTreeIsGone) {
    Testing::SceneDriver driver;
    driver.renderer();
    Node& tree = Node::CreateTemplate("Level");
    // A missing file tells when it is read.
    for (const char* file : {"first.webp", "second.webp", "third.webp"}) {
        Node& part = tree.AddChild(file);
        part.Add<MeshRenderer>().material.setMainTexture(std::make_shared<Texture>(file));
        // Switched off, the parts must still be found by the preloading.
        part.SetActive(false);
    }

    PreloadMeshTextures(tree);
    for (const char* file : {"first.webp", "second.webp"}) {
        EXPECT_EQ(driver.log.Count(file), 0);
        driver.Step();
        EXPECT_EQ(driver.log.TakeErrors(file), 1);
    }
    // The third picture is still waiting here, and two more steps must not read it.
    DestroyNow(tree);
    driver.Step(2);
    EXPECT_EQ(driver.log.Count("third.webp"), 0);
}

}  // namespace
