/*
 * Builds the loading scene: a loader for the remote settings on its own node, and a loading screen
 * that refers to it.
 */
#include "content/scenes/Scenes.h"
#include "content/screens/Screens.h"
#include "game/loading/Loader.h"
#include "services/remote/RemoteConfigLoader.h"

namespace Brova::Content {

void BuildLoadingScene(Node& holder) {
    auto& remoteConfig = holder.AddChild("RemoteConfigLoader").Add<RemoteConfigLoader>();
    BuildLoadingScreen(holder).remoteConfig = remoteConfig;
}

}  // namespace Brova::Content
