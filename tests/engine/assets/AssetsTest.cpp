/*
 * Tests that resources are read only from below their root, and that templates are loaded in a
 * later frame by the loaders added. Requests return a handle at once, and its result is checked
 * after the driver has stepped.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/assets/Templates.h"
#include "engine/host/Files.h"
#include "engine/scene/Node.h"
#include "support/SceneDriver.h"

namespace {

using namespace Engine;
using Testing::SceneDriver;

TEST(Resources, ReachWhatIsUnderTheRootAndNothingElse) {
    SceneDriver driver;
    // Lies beside the root, so a path that escapes would find a real file.
    const auto secret = driver.dataFolder / "secret.txt";
    Resources::setRoot(driver.dataFolder / "assets");
    std::filesystem::create_directories(Resources::root() / "text");
    Files::WriteAtomically(secret, "secret");
    Files::WriteAtomically(Resources::root() / "text/a.txt", "a");
    Files::WriteAtomically(Resources::root() / "text/b.json", "b");

    EXPECT_EQ(Resources::Read("text/a.txt"), "a");
    EXPECT_THAT(Resources::List("", "*.txt"), testing::ElementsAre("text/a.txt"));
    EXPECT_THAT(Resources::List(".."), testing::IsEmpty());
    // The explicit length of 12 keeps the null byte and the "b" after it. Without it the string
    // would end at "text/a.txt", which is readable.
    for (const std::string& path : std::vector<std::string>{
             "../secret.txt", "text/../../secret.txt", secret, {"text/a.txt\0b", 12}, "text", ""}) {
        EXPECT_EQ(Resources::Read(path), std::nullopt) << path;
    }
}

TEST(Templates, AreBuiltOnceInALaterFrameAndFailuresGiveNull) {
    SceneDriver driver;
    int built = 0;
    // Null means that the loader does not know the id and the next one is asked. An exception is
    // logged, and the request ends in null.
    Templates::AddLoader([](const std::string& id) -> Ref<Node> {
        if (id == "damaged") throw std::runtime_error("no holes");
        return nullptr;
    });
    Templates::AddLoader([&](const std::string& id) -> Ref<Node> {
        if (id != "bear") return nullptr;
        ++built;
        return Node::CreateTemplate(id);
    });
    // Both requests are made before the first frame and must share one build and one node.
    const auto first = Templates::LoadAsync({"bear"}), second = Templates::LoadAsync({"bear"});
    const auto unknown = Templates::LoadAsync({"fox"}), damaged = Templates::LoadAsync({"damaged"});
    EXPECT_EQ(built, 0);
    driver.Step(2);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first.result()->name, "bear");
    EXPECT_TRUE(first.result() == second.result());
    EXPECT_FALSE(unknown.result() || damaged.result());
    EXPECT_EQ(driver.log.TakeErrors("\"damaged\": no holes"), 1);
}

}  // namespace
