#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/types/Value.h"
#include "platform/Prelude.h"

namespace Platform {

/// Remote-settings items as JSON, by record and field name: `{"BonusLevelConfig": {"Period": 2}}`.
/// Whatever is wrong in the file is logged under `name`, and changes nothing.
class RemoteSettingsFile {
public:
    RemoteSettingsFile(std::string name, std::string_view text);

    /// Overwrites the fields that the file names; false when it has no item of the record's type.
    bool ReadItem(const Value& record) const;

private:
    std::string name_;
    std::map<std::string, std::string> items_;
};

}  // namespace Platform
