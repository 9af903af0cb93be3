#include "toolkit/root/VMTGameRoot.h"

#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneLoader.h"
#include "toolkit/root/FrameRate.h"

namespace VelmarTools {
namespace {

struct FirstSceneListener : Object {
    void OnSceneLoaded(const std::string& /*name*/) {
        SceneLoader::onSceneLoaded().Unsubscribe(*this);
        if (!VMTGameRoot::instance) Node::Create(ShortTypeName<VMTGameRoot>()).Add<VMTGameRoot>();
    }
};

}  // namespace

void VMTGameRoot::EnsureAfterFirstScene() {
    SceneLoader::onSceneLoaded().Subscribe(Service<FirstSceneListener>(),
                                           &FirstSceneListener::OnSceneLoaded);
}

void VMTGameRoot::OnCreate() {
    instance = this;
    node().KeepAcrossScenes();
    FrameRate::Init();
}

}  // namespace VelmarTools
