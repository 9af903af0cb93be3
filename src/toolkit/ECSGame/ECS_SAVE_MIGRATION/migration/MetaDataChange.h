#pragma once

#include <string>
#include <vector>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"

namespace VelmarTools::ECSGame::DataMigration {

enum class ChangeType {
    AddComponent,
    RemoveComponent,
    AddBuffer,
    RemoveBuffer,
    AddField,
    RemoveField,
    ConvertField,
    EnumChanged,
};

/// One difference between two schemas. A walk refills one object, so copy what you keep.
struct MetaDataChange {
    ChangeType changeType = ChangeType::AddComponent;
    ShortNames newToShort;
    ShortNames oldToShort;
    std::string oldTypeFullName;  ///< Empty for an addition.
    std::string newTypeFullName;  ///< Empty for a removal.
    /// The changed field, then the struct fields around it from the innermost outward.
    std::vector<std::string> parentFields;
    std::string parentTypeFullName;  ///< The component or buffer element type concerned.

    /// Each is empty where the change has no such part.
    std::string oldShort() const {
        return oldTypeFullName.empty() ? "" : oldToShort.at(oldTypeFullName);
    }
    std::string newShort() const {
        return newTypeFullName.empty() ? "" : newToShort.at(newTypeFullName);
    }
    std::string field() const { return parentFields.empty() ? "" : parentFields.front(); }

    /// The struct fields around the changed one, innermost first, each followed by "_".
    std::string enclosingFields() const {
        std::string text;
        for (size_t i = 1; i < parentFields.size(); ++i) text += parentFields[i] + "_";
        return text;
    }
};

}  // namespace VelmarTools::ECSGame::DataMigration
