/*
 * Puts the game together at the start: types first, then services, levels and debug hooks, and
 * last the scenes, of which the loading scene is loaded. PrepareFirstFrame stands apart from
 * Launch and depends on none of these steps.
 */
#include "content/Launch.h"

#include "content/debug/DebugTools.h"
#include "content/levels/LevelCatalog.h"
#include "content/scenes/Scenes.h"
#include "content/screens/Screens.h"
#include "content/services/ServiceScreens.h"
#include "debug/DebugTypes.h"
#include "engine/host/GlWindow.h"
#include "engine/host/Screen.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/loading/Loader.h"
#include "game/saves/Saves.h"
#include "platform/PlatformTypes.h"
#include "platform/desktop/DesktopLocalization.h"
#include "platform/desktop/DesktopServices.h"
#include "services/mail/EmailToDevs.h"
#include "toolkit/ECSGame/save/Serialization.h"
#include "toolkit/ToolkitTypes.h"
#include "toolkit/root/VMTGameRoot.h"

namespace Brova::Content {
namespace {

void RegisterTypes() {
    Platform::RegisterPlatformTypes();
    RegisterToolkitTypes();
    InstallSaves();
    RegisterGameTypes();
    RegisterDebugTypes();
}

void ProvideServices() {
    Platform::Localization::Provide<Platform::DesktopLocalization>();

    Node& publisher = Node::CreateTemplate("Publisher");
    Platform::DesktopViews views = BuildPublisherViews(publisher);
    views.frameRate = BuildFrameRateOverlay(publisher);
    const Platform::SystemViews systemViews = BuildSystemViews(publisher);
    // The views are all built before the node leaves its template parent. It is kept across scenes
    // because the services below are given these views only once, while the loading scene gives
    // way to the main one.
    publisher.SetParent(nullptr);
    publisher.KeepAcrossScenes();
    Platform::ProvideDesktopPublisher(views);
    Platform::ProvideDesktopSystem(systemViews);
    InstallNativeWindows();
    // Serialization gets the mailer as a function, so it need not know the mail service.
    Serialization::SetMailer([](std::string title, std::string body) {
        EmailToDevs::Send(std::move(title), std::move(body));
    });
}

}  // namespace

void PrepareFirstFrame(std::optional<Vec2i> windowSize) {
    // A window of no asked size is as large as the display allows.
    PrefetchLoadingScreen(windowSize ? FitScreen(*windowSize).width : Screen::layoutWidth);
}

void Launch() {
    RegisterTypes();
    ProvideServices();
    InstallLevels();
    InstallDebugHooks();

    // The loading scene is loaded by the number it gets here, the main scene is known by its name.
    // Both are registered before the first load, so the main scene can be found as soon as the
    // loading scene asks for it.
    const int loadingScene = SceneLoader::Register("LoadingScene", BuildLoadingScene);
    SceneLoader::Register(Loader::mainSceneName, BuildMainScene);
    VMTGameRoot::EnsureAfterFirstScene();
    SceneLoader::Load(loadingScene);
}

}  // namespace Brova::Content
