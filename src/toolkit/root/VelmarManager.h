#pragma once

#include <string_view>

#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools {

/// Keeps its node across scene loads; a second one destroys its own.
class VelmarManager : public BehaviourHasInstance<VelmarManager> {
public:
    static constexpr std::string_view AssetsFolder = "Assets";
    static constexpr std::string_view MainPluginName = "VelmarTools";
    static constexpr std::string_view MainPluginFolder = "Assets/VelmarTools";
    static constexpr std::string_view GeneratedFolder = "Assets/VelmarToolsGenerated";

protected:
    void OnCreate() override {
        if (instance) return Destroy(node());
        BehaviourHasInstance::OnCreate();
        node().KeepAcrossScenes();
    }
};

}  // namespace VelmarTools
