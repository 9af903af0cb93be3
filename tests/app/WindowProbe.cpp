// The real window and main loop around a script that logs what reaches it, for test_window.py.

#include "engine/core/Log.h"
#include "engine/host/GlWindow.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Runtime.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace {

using namespace Engine;

// Polls the screen and the input once a frame, while background and quit come in as calls of their
// own.
class Reporter : public Component {
    void OnFrame() override {
        // The stored size starts at zero, so the first frame logs the screen, and later frames do
        // so after a change.
        if (Screen::size() != size_) Log::Info("screen {}x{}", Screen::width(), Screen::height());
        size_ = Screen::size();
        const Vec2i point = Input::pointerPosition();
        if (Input::pointerPressed()) {
            Log::Info("press {},{} fingers {}", point.x, point.y, Input::fingers().size());
        }
        if (Input::pointerReleased()) Log::Info("release {},{}", point.x, point.y);
        // The focus is taken at the press and the line is logged at the release, so whoever reads
        // "typing" knows that text was already asked for.
        if (Input::KeyPressed(Key::T)) Input::setTextFocus(this);
        if (Input::KeyReleased(Key::T)) Log::Info("typing");
        for (const auto& stroke : Input::keystrokes()) {
            if (!stroke.text.empty()) Log::Info("text {}", stroke.text);
        }
    }
    void OnBackground(bool inBackground) override { Log::Info("background {}", inBackground); }
    void OnQuit() override { Log::Info("quit"); }

    Vec2 size_{0};
};

}  // namespace

int main() {
    // Comes before the runtime and the window are built, so a quit signal during their start is
    // caught too.
    CatchQuitSignals();
    Runtime runtime(1);
    GlWindow window({.size = Vec2i(540, 960)});
    Node& node = Node::Create("Probe");
    node.Add<Camera>().backgroundColor = Color::red;
    node.Add<Reporter>();
    RunMainLoop(runtime, window);
}
