#include "engine/types/Json.h"

#include <fmt/format.h>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

using Document = nlohmann::ordered_json;

// A container is data if what it finally holds is: a list of lists of numbers is, a list of scene
// objects is not.
bool IsData(const Type& type) {
    return type.elementType ? IsData(*type.elementType) : type.kind != TypeKind::Opaque;
}

bool IsSerialized(const Member& field) {
    return IsData(*field.type) && !field.FindAttribute<NotSerialized>();
}

/// Such records are overwritten where they are in a list: new ones would lack the references.
bool HoldsReferences(const Type& record) {
    return std::ranges::any_of(record.AllFields(),
                               [](const Member* field) { return !IsData(*field->type); });
}

Document ToDocument(const Value& value) {
    const Type& type = value.type();
    Document result = type.kind == TypeKind::List ? Document::array() : Document::object();
    switch (type.kind) {
        case TypeKind::Primitive:
            // Bool, double and float are tried first, as whatever is left is written as an
            // integer, a char16_t by its code.
            if (const auto* flag = value.TryAs<bool>()) return *flag;
            if (const auto* number = value.TryAs<double>()) return *number;
            // Through its shortest text, so that 0.1f is written as 0.1.
            if (const auto* number = value.TryAs<float>()) {
                // JSON has no infinity or NaN, so these become null.
                return std::isfinite(*number) ? Document::parse(fmt::to_string(*number))
                                              : Document();
            }
            return value.integer();
        case TypeKind::Text: return value.As<std::string>();
        case TypeKind::Enum:
            if (const auto* known = type.FindEnumerator(value.integer())) return known->name;
            return value.integer();
        case TypeKind::Optional: return value.size() ? ToDocument(value.At(0)) : Document();
        case TypeKind::List:
            for (std::size_t i = 0; i < value.size(); ++i)
                result.push_back(ToDocument(value.At(i)));
            return result;
        case TypeKind::Map:
            for (std::size_t i = 0; i < value.size(); ++i)
                result[value.KeyAt(i)] = ToDocument(value.At(i));
            return result;
        default:
            for (const Member* field : type.AllFields()) {
                if (IsSerialized(*field)) result[field->name] = ToDocument(field->get(value));
            }
            return result;
    }
}

class Reader {
public:
    explicit Reader(UnknownFields unknown) : unknown_(unknown) {}

    void Read(const Document& source, const Value& target, const std::string& path) {
        // Apply returns views of literals, which outlast the call; a text put together there would
        // not.
        const std::string_view expected = Apply(source, target, path);
        if (!expected.empty()) Report(path, fmt::format("expected {}", expected));
    }

    ReadResult result;

private:
    void Report(const std::string& path, const std::string& problem) {
        result.problems.push_back(path.empty() ? problem : path + ": " + problem);
    }

    static std::string Child(const std::string& path, const std::string& name) {
        return path.empty() ? name : path + "." + name;
    }

    /// Empty on success, else what the source should have been.
    std::string_view Apply(const Document& source, const Value& target, const std::string& path) {
        switch (target.type().kind) {
            case TypeKind::Primitive: return ApplyPrimitive(source, target);
            case TypeKind::Enum: return ApplyEnum(source, target) ? "" : "one of the known values";
            case TypeKind::Text:
                if (!source.is_string()) return "a text";
                target.As<std::string>() = source.get<std::string>();
                return "";
            case TypeKind::Optional:
                target.Resize(source.is_null() ? 0 : 1);
                // Apply and not Read, so that the caller reports a failure just once, under the
                // same path.
                return source.is_null() ? "" : Apply(source, target.At(0), path);
            case TypeKind::List:
                if (!source.is_array()) return "a list";
                // Emptied first, so that a field missing from the text does not keep the value of
                // the old element at that index. Records with references stay: reading five
                // entries into three such records overwrites these and adds two.
                if (!HoldsReferences(*target.type().elementType)) target.Resize(0);
                target.Resize(source.size());
                for (std::size_t i = 0; i < source.size(); ++i) {
                    Read(source[i], target.At(i), fmt::format("{}[{}]", path, i));
                }
                return "";
            case TypeKind::Map:
                if (!source.is_object()) return "an object";
                target.Resize(0);
                for (const auto& [key, entry] : source.items())
                    Read(entry, target.Insert(key), Child(path, key));
                return "";
            // ReadField skips fields of such a type, so this concerns the value given to
            // Json::Read itself or the elements in it.
            case TypeKind::Opaque: return "a type that is registered";
            default: return ApplyRecord(source, target, path);
        }
    }

    static std::string_view ApplyPrimitive(const Document& source, const Value& target) {
        if (auto* flag = target.TryAs<bool>()) {
            if (!source.is_boolean()) return "true or false";
            *flag = source.get<bool>();
            return "";
        }
        if (auto* number = target.TryAs<float>()) return ApplyReal(source, *number);
        if (auto* number = target.TryAs<double>()) return ApplyReal(source, *number);
        // Whole numbers above the range of int64 are held as unsigned and turn negative in the
        // conversion: 9223372036854775808 would come out as the lowest int64.
        const bool tooLarge = source.is_number_unsigned() && source.get<std::int64_t>() < 0;
        // SetInteger refuses what the target cannot hold, such as 300 in 8 bits. A number written
        // as 2.0 is not an integer to the parser and is refused too.
        const bool fits = source.is_number_integer() && !tooLarge &&
                          target.SetInteger(source.get<std::int64_t>());
        return fits ? "" : "a whole number in range";
    }

    template <class Real>
    static std::string_view ApplyReal(const Document& source, Real& target) {
        // Compared as a double, before narrowing: 1e39 is beyond the largest float, about 3.4e38,
        // and is refused instead of overflowing.
        if (!source.is_number() ||
            std::abs(source.get<double>()) > std::numeric_limits<Real>::max()) {
            return "a number";
        }
        target = source.get<Real>();
        return "";
    }

    static bool ApplyEnum(const Document& source, const Value& target) {
        // Name and number both have to lead to an enumerator, so a number without one is refused
        // even if the underlying type could hold it.
        const Enumerator* known = nullptr;
        if (source.is_string()) known = target.type().FindEnumerator(source.get<std::string>());
        if (source.is_number_integer())
            known = target.type().FindEnumerator(source.get<std::int64_t>());
        return known && target.SetInteger(known->value);
    }

    std::string_view ApplyRecord(const Document& source, const Value& target,
                                 const std::string& path) {
        const Type& type = target.type();
        if (source.is_string() && type.parse) {
            return type.parse(target, source.get<std::string>()) ? "" : "a text of the right form";
        }
        if (source.is_array()) {
            // Entry i goes to the i-th of all fields, those of the bases first. A shorter array
            // leaves the remaining fields alone: [1, 2] read into a Vec3 keeps its z. A field that
            // is not serialized still takes up its position, but the entry there is ignored.
            const auto fields = type.AllFields();
            if (source.size() > fields.size()) return "fewer values";
            for (std::size_t i = 0; i < source.size(); ++i)
                ReadField(source[i], *fields[i], target, path);
            return "";
        }
        if (!source.is_object()) return "an object";
        for (const auto& [key, entry] : source.items()) {
            // Fields that are not serialized are found here too, so they are passed over in
            // silence and not reported as unknown.
            if (const Member* field = type.FindField(key)) {
                ReadField(entry, *field, target, path);
            } else if (unknown_ == UnknownFields::Report) {
                Report(Child(path, key), "there is no such field");
            }
        }
        return "";
    }

    void ReadField(const Document& source, const Member& field, const Value& record,
                   const std::string& path) {
        if (IsSerialized(field)) Read(source, field.get(record), Child(path, field.name));
    }

    UnknownFields unknown_;
};

}  // namespace

std::string Write(const Value& value) {
    // The replace handler puts U+FFFD in place of invalid UTF-8, on which dump would otherwise
    // throw.
    return ToDocument(value).dump(-1, ' ', false, Document::error_handler_t::replace);
}

ReadResult Read(std::string_view text, const Value& target, UnknownFields unknown) {
    Document source;
    try {
        source = Document::parse(text);
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        // The library's message starts with a tag in square brackets, which is cut off here.
        return {false, {std::string(message.substr(message.find("] ") + 2))}};
    }
    Reader reader(unknown);
    reader.Read(source, target, "");
    return reader.result;
}

std::optional<std::map<std::string, std::string>> ReadAsTexts(std::string_view text) {
    // With exceptions turned off, bad JSON gives a discarded value. That is not an object either,
    // so one check covers both.
    const Document source = Document::parse(text, nullptr, false);
    if (!source.is_object()) return std::nullopt;
    std::map<std::string, std::string> texts;
    for (const auto& [key, entry] : source.items()) {
        // Strings lose their quotes and the rest stays JSON: {"a": "x", "b": [1, 2]} gives the
        // texts x and [1,2].
        texts[key] = entry.is_string() ? entry.get<std::string>()
                     : entry.is_null() ? ""
                                       : entry.dump();
    }
    return texts;
}

}  // namespace Engine::Json
