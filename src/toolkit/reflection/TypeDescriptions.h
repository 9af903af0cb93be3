#pragma once

#include "engine/types/TypeRegistry.h"
#include "toolkit/Prelude.h"

/// Plain-text descriptions of registered types, for diagnostics.
namespace VelmarTools::ReflectionUtils {

/// `propertyName` when the property is present, else nothing.
std::string Desc(bool propertyPresence, std::string_view propertyName);
std::string GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal);
std::string GetVisibilityString(const Declaration& m);

std::string GetFieldDescription(const Member& m);
std::string GetPropertyDescription(const Member& m);
std::string GetMethodDescription(const Method& m);
std::string GetNameWithBaseTypes(const Type* t);
/// Uses the shared string builder.
std::string GetMembersDescription(const Type& t);
std::string GetTypeDescription(const Type& t);

/// The filters ignore case; an empty one lets everything through.
std::string GetAssemblyDescription(const TypeModule& assembly,
                                   std::string_view searchInTypeNames = {},
                                   std::string_view searchInTypeDescriptions = {});
std::string GetAllAssembliesDescription(std::string_view searchInTypeNames = {},
                                        std::string_view searchInTypeDescriptions = {});

}  // namespace VelmarTools::ReflectionUtils
