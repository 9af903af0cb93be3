/*
 * Exercises a window manager through clicks and static calls: opening, closing, lookup by type or
 * name, delayed shows, questions awaiting an answer, and windows made from templates. Windows that
 * belong to the scene are put under the container before the manager is added to it, while prefabs
 * sit on a detached shelf and become windows only when shown. Most checks come down to which
 * window is visible after another has been opened or closed.
 */
#include "engine/assets/Templates.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/render/Sprite.h"
#include "support/UiFixture.h"
#include "toolkit/UI/stock/MessageWindow.h"
#include "toolkit/UI/stock/NativeWindow.h"
#include "toolkit/UI/stock/SettingsWindow.h"
#include "toolkit/UI/stock/YesNoWindow.h"
#include "toolkit/UI/windows/OpenWindowButton.h"

namespace VelmarTools {
namespace {

class Shop : public Window {};
// Derives from another window so that lookups by the base type can be told apart from exact ones.
class SaleShop : public Shop {};
class Menu : public Window {};

struct WindowsTest : UiFixture {
    // The window starts hidden, and its close button sits high enough to leave the middle free for
    // other buttons.
    template <class T>
    T& AddWindow(Node& parent, const std::string& name) {
        auto& window = CreateUi<T>(parent, name);
        window.node().SetActive(false);
        AddButton(window.node(), "Close", {0, 400}).onClick.Bind(window, &Window::OnClosePressed);
        return window;
    }

    // Builds a question whose three buttons, yes, no and close, each lead to their own handler.
    YesNoWindow& AddQuestion(Node& parent) {
        auto& window = AddWindow<YesNoWindow>(parent, "Question");
        window.question = CreateUi<Label>(window.node(), "Text");
        AddButton(window.node(), "Yes", {-200, 0}).onClick.Bind(window, &YesNoWindow::OnYesPressed);
        AddButton(window.node(), "No", {200, 0}).onClick.Bind(window, &YesNoWindow::OnNoPressed);
        return window;
    }

    // Call it after the container has received its own windows; templates on the shelf may follow
    // later.
    Windows& Open() { return container.Add<Windows>(); }

    Node& container = CreateRect(screen, "Windows").node();
    Node& shelf = Node::CreateTemplate("Shelf");
};

TEST_F(WindowsTest, OpenAndCloseByClicks) {
    auto& menu = AddWindow<Menu>(container, "Menu");
    auto& shop = AddWindow<Shop>(container, "Shop");
    AddButton(menu.node(), "Buy").node().Add<OpenWindowButton>().windowName = "Shop";
    Node& backdrop = CreateRect(screen, "Backdrop").node();
    Open().backParent = backdrop;

    Window::Show<Menu>();
    game.Press("Buy");
    EXPECT_TRUE(shop.shown() && backdrop.active());
    // While a window is open, input to the rest of the game counts as blocked.
    EXPECT_FALSE(menu.shown() || Windows::inputNotBlocked());
    game.Press("Close");
    EXPECT_FALSE(shop.shown() || backdrop.active());
    EXPECT_TRUE(Windows::inputNotBlocked());

    // With this off, opening the shop leaves the menu visible beneath it.
    shop.closeOthers = false;
    Window::Show<Menu>();
    game.Press("Buy");
    EXPECT_TRUE(shop.shown() && menu.shown());
}

TEST_F(WindowsTest, LookupsMindTypeOrientationAndTemplates) {
    // Without a manager a lookup throws, while closing all windows is simply accepted.
    EXPECT_THROW(Window::Get<Shop>(), MissingObjectError);
    Windows::CloseAll();
    auto& wide = AddWindow<SaleShop>(container, "Sale");
    wide.orientation = WindowOrientation::Landscape;
    auto& any = AddWindow<SaleShop>(container, "Sale");
    Open();

    // Get finds nothing for the base type, yet Show accepts the derived window. It takes the one
    // without an orientation because the screen is still upright.
    EXPECT_EQ(Window::Get<Shop>(), nullptr);
    EXPECT_EQ(&Window::Show<Shop>(), &any);
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    // Both windows share this name; on a turned screen the landscape one is preferred.
    EXPECT_EQ(Windows::Get("Sale"), &wide);

    EXPECT_THROW(Window::Show<Menu>(), MissingObjectError);
    auto& prefab = AddWindow<Menu>(shelf, "Menu");
    // The first call makes a window from the prefab, and the second must return that same window
    // instead of another copy.
    Menu& made = Window::Show<Menu>(prefab);
    EXPECT_EQ(&Window::Show<Menu>(prefab), &made);
    EXPECT_FALSE(any.shown());
    game.Press("Close");
    EXPECT_FALSE(made.shown());
}

TEST_F(WindowsTest, ADelayedShowRunsOnRealTimeAndMindsMissingWindows) {
    auto& shop = AddWindow<Shop>(container, "Shop");
    Open();
    // Game time stands still, so both delays can only run out on real time.
    Time::setTimeScale(0);
    Window::ShowWithDelay<Shop>(1.5f);
    Window::ShowWithDelay<Menu>(1);
    game.Wait(1.4f);
    EXPECT_FALSE(shop.shown());
    // No menu exists, so its show fails when the delay ends, as a logged error and not as an
    // exception in the caller.
    EXPECT_EQ(game.log.TakeErrors("Menu"), 1);
    game.Wait(0.2f);
    EXPECT_TRUE(shop.shown());

    Window::ShowWithDelay<Shop>(0.1f);
    // The container goes before the delay of 0.1 s has passed; the pending show must then end
    // quietly.
    Destroy(container);
    game.Wait(0.2f);
}

TEST_F(WindowsTest, AQuestionNeverGivesAnotherQuestionsAnswer) {
    AddWindow<Menu>(container, "Menu");
    Open();
    // The failure is kept in the task and surfaces when its result is read.
    EXPECT_THROW(YesNoWindow::Show("Lost?").result(), MissingObjectError);
    auto& prefab = AddQuestion(shelf);

    // Each case pairs an action with the answer expected for "Sure?". Replacing the question
    // counts as no, and a yes given to "Next?" must not reach it. A yes given just before the
    // replacement still stands. Destroying the container has to come last, since the other cases
    // need it.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { game.Press("Yes"); }, true},
        {[&] { game.Press("Close"); }, false},
        {[&] { game.Press("No"); }, false},
        {[&] { Window::Show<Menu>(); }, false},
        {[&] { YesNoWindow::Show("Next?"), game.Press("Yes"); }, false},
        {[&] { Window::Get<YesNoWindow>()->OnYesPressed(), YesNoWindow::Show("Next?"); }, true},
        {[&] { DestroyNow(container); }, false}};
    for (const auto& [act, expected] : cases) {
        const Task<bool> answer = YesNoWindow::Show("Sure?", prefab);
        game.Step(2);
        EXPECT_TRUE(game.Sees("Sure?") && !answer.isFinished());
        act();
        game.Step();
        ASSERT_TRUE(answer.isFinished());
        EXPECT_EQ(answer.result(), expected);
    }
}

TEST_F(WindowsTest, MessagesAndDialogsComeFromNamedTemplates) {
    Open();
    EXPECT_THROW(MessageWindow::Show("Hello"), MissingObjectError);
    EXPECT_THROW(NativeWindow::Show("Dialog"), MissingObjectError);
    auto& message = AddWindow<MessageWindow>(shelf, "MessageWindow");
    message.message = CreateUi<Label>(message.node(), "Text");
    Node& dialog = Canvas::Create("Dialog", 10, &shelf).node();
    dialog.Add<NativeWindow>().close = AddButton(dialog, "Cancel");
    // Ids are matched against the names of the shelf's children, so the templates must be called
    // exactly "MessageWindow" and "Dialog".
    Templates::AddLoader([&](const std::string& id) { return Ref(shelf.FindChild(id)); });

    const Ref first = NativeWindow::Show("Dialog");
    const Ref second = NativeWindow::Show("Dialog");
    MessageWindow::Show("Hello");
    EXPECT_TRUE(game.Sees("Hello"));
    game.Press("Cancel");
    // Two dialogs lie on top of each other; the press closes the later one, whose reference then
    // reads as empty.
    EXPECT_TRUE(first && !second);
}

TEST_F(WindowsTest, AMessageWindowWithoutALabelIsStillShown) {
    // Its label is left unset on purpose of the case: showing text must not depend on having
    // somewhere to write it.
    auto& message = AddWindow<MessageWindow>(container, "Message");
    auto& menu = AddWindow<Menu>(container, "Menu");
    Open();
    menu.setShown(true);

    MessageWindow::Show("Hello");
    EXPECT_TRUE(message.shown());
    EXPECT_FALSE(menu.shown());
}

TEST_F(WindowsTest, TheSettingsWindowIsSkinnedWhereItsAssetsExist) {
    Open();
    auto& prefab = AddWindow<SettingsWindow>(shelf, "Settings");
    auto& skin = prefab.node().Add<SettingsCustomization>();
    // One shared sprite fills all three lists, so any picture that differs later must have been
    // replaced by the skin.
    const auto authored = std::make_shared<Sprite>();
    for (auto* images : {&skin.ons, &skin.offs, &skin.stars}) {
        images->emplace_back(CreateUi<Image>(prefab.node(), "Picture"))->sprite = authored;
    }
    auto& settings = SettingsWindow::settings();
    settings.window.prefab = prefab;
    // The picture for "off" exists, the one for the stars does not, and none is set for "on"; only
    // the first may replace the authored sprite.
    settings.offPic = "ui/controls/toggle-off";
    settings.starsPic = "ui/no-such-picture";
    // The opener gets its button while still on the shelf, and leaving the shelf brings it into
    // the scene.
    auto& opener = shelf.AddChild("Opener").Add<OpenSettings>();
    opener.button = AddButton(screen, "Gear", {0, -600});
    opener.node().SetParent(nullptr);

    game.Press("Gear");
    const auto& shown = Window::Get<SettingsWindow>()->node().Get<SettingsCustomization>();
    EXPECT_EQ(shown.offs[0]->sprite, LoadSprite(settings.offPic));
    EXPECT_EQ(shown.ons[0]->sprite, authored);
    EXPECT_EQ(shown.stars[0]->sprite, authored);
}

}  // namespace
}  // namespace VelmarTools
