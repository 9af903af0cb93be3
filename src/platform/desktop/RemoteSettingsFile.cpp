/*
 * Splits a settings file into the JSON text of its items by type name, and applies an item to a
 * record on demand. Fields that the item leaves out keep their values, which lets several files be
 * laid over one another.
 */
#include "platform/desktop/RemoteSettingsFile.h"

#include "engine/core/Log.h"
#include "engine/types/Json.h"

namespace Platform {

RemoteSettingsFile::RemoteSettingsFile(std::string name, std::string_view text)
    : name_(std::move(name)) {
    if (auto items = Json::ReadAsTexts(text)) {
        // After a failed parse `items_` stays empty, so `ReadItem` finds nothing.
        items_ = std::move(*items);
    } else {
        Log::Error("{} is not a JSON object", name_);
    }
}

bool RemoteSettingsFile::ReadItem(const Value& record) const {
    const Type& type = record.type();
    const auto item = items_.find(type.name);
    if (item == items_.end()) return false;

    const Value before = record.Copy();
    const Json::ReadResult result = Json::Read(item->second, record, Json::UnknownFields::Report);
    for (const std::string& problem : result.problems) {
        Log::Error("{}, {}: {}", name_, type.name, problem);
        // A list with one bad entry has been replaced by now.
        const std::string fieldName = problem.substr(0, problem.find_first_of(":["));
        // A problem at "Levels[2]: ..." gives the field name "Levels", which gets its old value
        // back. An unknown field has no member and nothing to restore.
        if (const Member* field = type.FindField(fieldName)) field->set(record, field->get(before));
    }
    return true;
}

}  // namespace Platform
