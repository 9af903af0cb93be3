/*
 * Looks a setting up by name, in the environment if that is switched on for this run, and
 * otherwise in a JSON file. The file is read afresh on each lookup that reaches it, and a failed
 * read is logged and gives an empty text.
 */
#include "platform/ServiceSettings.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/host/App.h"
#include "engine/host/Files.h"
#include "engine/types/Json.h"

namespace Platform::ServiceSettings {
namespace {

PerRun<bool> usesEnvironment;

std::string FromFile(const std::string& name) {
    const std::filesystem::path file = App::dataFolder() / "services.json";
    try {
        auto settings = Json::ReadAsTexts(Files::Read(file).value_or("{}"));
        if (settings) return (*settings)[name];
        // It holds a password, so the log gets no excerpt of it.
        Log::Warning("{} is not a JSON object", file.string());
    } catch (const std::system_error& error) {
        Log::Warning("{} cannot be read: {}", file.string(), error.what());
    }
    return {};
}

}  // namespace

std::string Get(const std::string& name) {
    // A variable that is set to an empty text still wins over the file.
    const char* variable = *usesEnvironment ? std::getenv(("BROVA_" + name).c_str()) : nullptr;
    return variable ? variable : FromFile(name);
}

void UseEnvironment() {
    *usesEnvironment = true;
}

}  // namespace Platform::ServiceSettings
