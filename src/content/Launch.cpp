#include "content/Launch.h"

#include "content/Showcase.h"
#include "engine/scene/SceneLoader.h"

namespace Brova::Content {

using namespace Engine;

void Launch() {
    SceneLoader::Load(SceneLoader::Register("Showcase", BuildShowcase));
}

}  // namespace Brova::Content
