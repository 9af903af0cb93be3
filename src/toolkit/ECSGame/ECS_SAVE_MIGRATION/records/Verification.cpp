/*
 * Compares every component and buffer element of a world with the world's own schema and collects
 * the differences as text. Verify starts one Verifier per component or element, with a path that
 * says where it sits; Check picks the rule for the type, and CheckStruct starts a further Verifier
 * for each known field. They all append to one report, and an empty report is what makes the
 * verdict ok. A value of none ends the whole check with an exception instead of a line.
 */
#include <fmt/format.h>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/records/UnversionedWorldData.h"
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/PrimitiveTypes.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

// Checks one component or buffer element.
class Verifier {
public:
    Verifier(const WorldMetaData& meta, std::string& report, std::string path)
        : meta_(meta), report_(report), path_(std::move(path)) {}

    void Check(const UnversionedValue& value, const std::string& type) {
        if (value.isNone()) throw std::invalid_argument("a value is missing in " + path_);

        if (WorldMetaDataUtils::PrimitiveTypeIsAllowed(type)) {
            // The names must be equal, with no widening: an int32_t where the schema says int64_t
            // is reported.
            if (value.typeFullName() == type) return;
            Report("type mismatch: have to be {} but actually {} in {}", type, value.typeFullName(),
                   path_);
        } else if (const auto* enumRecord = meta_.GetEnumMeta(type)) {
            CheckEnum(value, *enumRecord);
        } else if (const auto* record = meta_.GetAnyStructMeta(type)) {
            CheckStruct(value, *record);
        } else {
            Report("unknown {} - it is not recognized by meta(v{}), value is {} in {}", type,
                   meta_.version, value.ToString(), path_);
        }
    }

private:
    void CheckEnum(const UnversionedValue& value, const EnumMetaData& record) {
        const auto* name = value.TryAs<std::string>();
        if (!name) {
            Report(
                "enum {} value have to be unversioned as string but its {} instead, value = {} in "
                "{}",
                record.fullName, value.typeFullName(), value.ToString(), path_);
        } else if (!record.Has(*name)) {
            Report("enum value {} is available in {}, allowed types are [{}]", *name,
                   record.fullName, record.PrintValues(","));
        }
    }

    void CheckStruct(const UnversionedValue& value, const SerializedStructMetaData& record) {
        const auto* fields = value.TryAs<FieldMap>();
        if (!fields) {
            Report(
                "struct {} value have to be unversioned as Dictionary<string, object> but its {} "
                "instead, value = {} in {}",
                record.fullName, value.typeFullName(), value.ToString(), path_);
            return;
        }
        // Two passes are needed. This one finds schema fields that the value lacks, the next one
        // finds entries that the schema lacks and descends into the rest. A field renamed from a
        // to b in the schema alone gives two lines, b missing and a excessive.
        for (const auto& field : record.fields) {
            if (fields->Contains(field.name)) continue;
            Report("missing field {} in struct {} in {}", field.name, record.fullName, path_);
        }
        for (const auto& [name, fieldValue] : *fields) {
            if (const auto* field = record.FindField(name)) {
                // The nested Verifier shares the report but has a longer path, such as
                // entity[0].(Body).speed for a field speed of component Body.
                Verifier(meta_, report_, path_ + "." + name).Check(fieldValue, field->typeFullName);
            } else {
                Report("excessive field {} in struct {} in {}", name, record.fullName, path_);
            }
        }
    }

    template <class... Args>
    void Report(fmt::format_string<Args...> line, Args&&... args) {
        report_ += fmt::format(line, std::forward<Args>(args)...) + "\n";
    }

    // Both references belong to the caller and must outlive the Verifier, which is used as a
    // temporary.
    const WorldMetaData& meta_;
    std::string& report_;
    std::string path_;
};

}  // namespace

Verdict UnversionedWorldData::Verify() const {
    std::string report;
    for (size_t e = 0; e < entities.size(); ++e) {
        for (const auto& [type, value] : entities[e].components) {
            Verifier(meta, report, fmt::format("entity[{}].({})", e, type)).Check(value, type);
        }
        for (const auto& [type, elements] : entities[e].buffers) {
            for (size_t i = 0; i < elements.size(); ++i) {
                Verifier(meta, report, fmt::format("entity[{}].({})[{}]", e, type, i))
                    .Check(elements[i], type);
            }
        }
    }
    // Taken before the report is moved away, since a moved-from string says nothing about the
    // findings.
    const bool ok = report.empty();
    return {.ok = ok, .report = std::move(report)};
}

}  // namespace VelmarTools::ECSGame::DataMigration
