#include "toolkit/reflection/TypeDescriptions.h"

#include <fmt/format.h>
#include <algorithm>

#include "toolkit/reflection/TypeDiscovery.h"
#include "toolkit/text/StringUtils.h"

namespace VelmarTools::ReflectionUtils {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return lowered;
}

bool Passes(std::string_view text, std::string_view filter) {
    return Lowered(text).find(Lowered(filter)) != std::string::npos;
}

/// One line for each of the type's own declarations and those that it inherits.
template <class D>
void AppendLines(std::string& text, const Type& type, std::vector<D> Type::*list,
                 std::string (*describe)(const D&)) {
    for (const Type* level = &type; level; level = level->base) {
        for (const D& declaration : level->*list) {
            const bool inherited =
                !declaration.isStatic && declaration.visibility != Visibility::Private;
            if (level == &type || inherited) text += describe(declaration) + "\n";
        }
    }
}

}  // namespace

std::string Desc(bool propertyPresence, std::string_view propertyName) {
    return StringUtils::If(propertyName, propertyPresence);
}

std::string GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal) {
    return Desc(isPublic, "public ") + Desc(isPrivate, "private ") +
           Desc(isProtected, "protected ") + Desc(isInternal, "internal ");
}

std::string GetVisibilityString(const Declaration& m) {
    using enum Visibility;
    return GetVisibilityString(m.visibility == Public, m.visibility == Private,
                               m.visibility == Protected, m.visibility == Internal);
}

std::string GetFieldDescription(const Member& m) {
    return "field " + GetVisibilityString(m) + Desc(m.isStatic, "static ") + m.type->name + " " +
           m.name;
}

std::string GetPropertyDescription(const Member& m) {
    const std::string visibility = GetVisibilityString(m);
    return "property " + Desc(m.isStatic, "static") +
           fmt::format(" {0} {1} {{ {2} {3} }}", m.type->fullName, m.name,
                       Desc(bool(m.get), visibility + "get;"),
                       Desc(bool(m.set), visibility + "set;"));
}

std::string GetMethodDescription(const Method& m) {
    std::vector<std::string> parameters;
    for (const auto& [type, name] : m.parameters)
        parameters.push_back(Lowered(type->name) + " " + name);
    return fmt::format("method {} {}{} {} {} {}({}) {}", GetVisibilityString(m),
                       Desc(m.isAbstract, "abstract "), Desc(m.isVirtual, "virtual "),
                       Desc(m.isStatic, "static "), m.returnType ? m.returnType->name : "Void",
                       m.name, fmt::join(parameters, ","),
                       Desc(m.genericArgument != nullptr, "has generic params"));
}

std::string GetNameWithBaseTypes(const Type* t) {
    return t ? t->fullName + " : " + GetNameWithBaseTypes(t->base) : "";
}

std::string GetMembersDescription(const Type& t) {
    std::string& text = StringUtils::InitStringBuilder();
    text += t.fullName + " members:\n";
    const auto appendMember = [&](const Declaration& member, const char* kind, const char* record) {
        text += fmt::format("member {0} {1} {2}\n", member.name, kind, record);
    };
    for (const Method& constructor : t.constructors)
        appendMember(constructor, "Constructor", "Method");
    const auto appendIfNested = [&](const Type& other) {
        if (other.declaringType == &t) appendMember(other, "NestedType", "Type");
    };
    IterateTypes(appendIfNested, true);
    AppendLines(text, t, &Type::fields, GetFieldDescription);
    AppendLines(text, t, &Type::properties, GetPropertyDescription);
    AppendLines(text, t, &Type::methods, GetMethodDescription);

    if (t.kind == TypeKind::Enum && t.declaringType && t.declaringType->isGenericDefinition) {
        return text + "enum is nested in generic type, getting its values not implemented\n";
    }
    auto enumerators = t.enumerators;
    std::ranges::stable_sort(enumerators, {}, &Enumerator::value);
    for (const Enumerator& value : enumerators) text += fmt::format("enum value {0}\n", value.name);
    return text;
}

std::string GetTypeDescription(const Type& t) {
    const bool isPublic = t.visibility == Visibility::Public;
    const bool isNested = t.declaringType != nullptr;
    return Desc(isPublic && !isNested, "public ") + Desc(isPublic && isNested, "nested public ") +
           Desc(!isPublic, "private ") + Desc(t.kind == TypeKind::Class, "class ") +
           Desc(t.kind == TypeKind::Interface, "interface ") +
           Desc(t.kind == TypeKind::Enum, "enum ") + Desc(IsStruct(t), "struct ") +
           GetNameWithBaseTypes(&t) + "\n" + GetMembersDescription(t);
}

std::string GetAssemblyDescription(const TypeModule& assembly, std::string_view searchInTypeNames,
                                   std::string_view searchInTypeDescriptions) {
    std::string text = fmt::format("Description of assembly {0} ({1} types total):\n",
                                   assembly.name, assembly.types.size());
    for (const Type* type : assembly.types) {
        if (!Passes(type->fullName, searchInTypeNames)) continue;
        const std::string description = GetTypeDescription(*type);
        if (Passes(description, searchInTypeDescriptions)) text += description + "\n";
    }
    return text;
}

std::string GetAllAssembliesDescription(std::string_view searchInTypeNames,
                                        std::string_view searchInTypeDescriptions) {
    const auto& modules = TypeRegistry::modules();
    std::string text = fmt::format("All assemblies({0}) description:\n", modules.size());
    for (const TypeModule& module : modules) {
        text += GetAssemblyDescription(module, searchInTypeNames, searchInTypeDescriptions) + "\n";
    }
    return text;
}

}  // namespace VelmarTools::ReflectionUtils
