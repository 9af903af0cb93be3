#pragma once

#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "support/SceneDriver.h"
#include "toolkit/ToolkitTypes.h"

namespace Testing {

/// A run with the toolkit's types registered.
class ToolkitDriver : public SceneDriver {
public:
    ToolkitDriver() { VelmarTools::RegisterToolkitTypes(); }

    /// From the first call on, the run has no resources but the settings that the test wrote.
    void WriteSettings(const std::string& name, const std::string& json) {
        std::filesystem::create_directories(resources_ / "settings");
        std::ofstream(resources_ / "settings" / (name + ".json")) << json;
        Engine::Resources::setRoot(resources_.path());
    }

protected:
    void OnRelaunched() override { VelmarTools::RegisterToolkitTypes(); }

private:
    TempFolder resources_;
};

}  // namespace Testing
