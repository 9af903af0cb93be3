/*
 * Drags a finger across a simulated screen and checks whether a task waiting for one swipe
 * direction finishes. Every case gets a new scene, so no touch or waiting task carries over.
 */
#include "toolkit/input/InputProcessor.h"

#include "support/SceneDriver.h"

namespace DiZador {
namespace {

TEST(InputProcessor, OnlyAFastStraightMovementIsASwipe) {
    using enum InputProcessor::SwipeType;
    struct Case {
        Vec2 movement;
        float seconds;
        InputProcessor::SwipeType swipe;
        bool recognised;
    };
    // The last two cases fail for one reason each: a full second is too slow, and 150 across for
    // 300 along is too slanted, while 50 is still accepted.
    for (const Case& c : {Case{{0, 300}, 0.1f, Up, true},
                          {{100, -300}, 0.1f, Down, true},
                          {{300, 50}, 0.1f, Right, true},
                          {{-300, 0}, 0.1f, Left, true},
                          {{300, 0}, 1, Right, false},
                          {{300, 150}, 0.1f, Right, false}}) {
        Testing::SceneDriver game;
        auto& input = Node::Create("Input").Add<InputProcessor>();
        // The wait must begin before the drag, since it is the movement that completes it.
        const Task<> waiting = input.AwaitSwipe(c.swipe);
        game.Step();
        game.Drag({540, 960}, Vec2(540, 960) + c.movement, c.seconds);
        EXPECT_EQ(waiting.isFinished(), c.recognised) << c.movement.x << ", " << c.movement.y;
    }
}

}  // namespace
}  // namespace DiZador
