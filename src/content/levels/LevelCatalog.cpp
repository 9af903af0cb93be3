/*
 * Turns level names into files, descriptions and loadable templates. A template id such as
 * "levels/bear" loses its folder, is looked up as "levels/bear.json", and is read and built when
 * the template is asked for.
 */
#include "content/levels/LevelCatalog.h"

#include "content/levels/LevelBuilder.h"
#include "content/levels/LevelDescription.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/types/Json.h"

namespace Brova::Content {
namespace {

constexpr std::string_view folder = "levels/";

std::string FileOf(std::string_view name) {
    return fmt::format("{}{}.json", folder, name);
}

std::string ReadFile(const std::string& file) {
    auto text = Resources::Read(file);
    if (!text) throw LevelError(file, "is missing");
    return std::move(*text);
}

}  // namespace

void InstallLevels() {
    RegisterLevelTypes();
    Templates::AddLoader([](const std::string& id) -> Ref<Node> {
        // A foreign id or a level without a file gives null, while a file that exists but is wrong
        // throws.
        if (!id.starts_with(folder)) return nullptr;
        const std::string name = id.substr(folder.size());
        if (!Resources::Find(FileOf(name))) return nullptr;
        return BuildLevel(LoadLevelDescription(name));
    });
}

std::vector<std::string> LevelNames(LevelType type) {
    const std::string file = FileOf("order");
    std::map<std::string, std::vector<std::string>> namesByKind;
    const auto result = Json::Read(ReadFile(file), Value::View(namesByKind));
    if (!result) throw LevelError(file, result.problems.front());
    // A kind that the order file does not list gives an empty vector, not an error.
    return namesByKind[std::string(KindName(type))];
}

TemplateReference LevelReference(std::string_view name) {
    return {fmt::format("{}{}", folder, name)};
}

LevelDescription LoadLevelDescription(std::string_view name) {
    const std::string file = FileOf(name);
    return ReadLevelDescription(ReadFile(file), file);
}

}  // namespace Brova::Content
