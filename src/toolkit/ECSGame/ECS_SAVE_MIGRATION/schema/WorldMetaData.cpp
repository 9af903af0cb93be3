/*
 * Turns one version's schema into bytes or Base64 text and back, looks its records up by full
 * name, and derives short names, a hash and a printout from them. Encoding writes the version pair
 * and then the four lists; decoding takes them in the same order. Lookups return pointers into the
 * lists, while hashing and comparing sort those lists in place, so a pointer taken before a hash
 * may stand for another record after it.
 */
#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"

#include <fmt/format.h>

#include "toolkit/ECSGame/ECS_SAVE_MIGRATION/schema/PrimitiveTypes.h"
#include "toolkit/collections/Ordering.h"
#include "toolkit/numbers/Hashing.h"
#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::ECSGame::DataMigration {
namespace {

// The last `level` dotted parts of the name (at least one), run together.
std::string ShortForm(std::string name, int level) {
    // Searches from the end, so the cut falls just behind the dot that is number `level` from the
    // right; with too few dots the whole name stays. "A.B.Level+State" at level 2 is cut to
    // "B.Level+State" and ends as "BLevel_State".
    int dots = 0;
    const auto cut = std::find_if(name.rbegin(), name.rend(),
                                  [&](char c) { return c == '.' && ++dots >= level; });
    name.erase(name.begin(), cut.base());
    std::erase(name, '.');
    std::ranges::replace(name, '+', '_');
    return name;
}

// Sorting first makes the result independent of the order in which the types were listed. `hash`
// carries what was folded before, so successive calls form a chain.
template <class Record>
int64_t FoldSorted(std::vector<Record>& records, int64_t hash) {
    Utils::SortBy(records, &Record::fullName);
    std::vector<int64_t> hashes;
    hashes.reserve(records.size());
    for (Record& record : records) hashes.push_back(record.GetHashCode());
    return Utils::ToHash(Utils::ToHash(hashes, std::identity()), hash);
}

template <class Record>
std::string Print(const std::vector<Record>& records, std::string_view title) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const Record& record : records) lines.push_back("\t\t" + record.ToString());
    return fmt::format("\t{} {}\n{}\n", records.size(), title, fmt::join(lines, "\n"));
}

}  // namespace

void WorldMetaData::WriteVersion(BinaryWriter& writer) const {
    writer.WriteInt32(version);
    writer.WriteInt32(version);
}

int32_t WorldMetaData::ReadVersion(BinaryReader& reader) {
    const int32_t version = reader.ReadInt32();
    // Both numbers are consumed even when they differ, which leaves the reader at the first list.
    return reader.ReadInt32() == version ? version : invalidVersion;
}

// The order is part of the format: Read must keep to the same one, and a change would mix up the
// lists of schemas already encoded.
void WorldMetaData::Write(BinaryWriter& writer) const {
    SerializationUtils::WriteList(components, writer);
    SerializationUtils::WriteList(serializedStructs, writer);
    SerializationUtils::WriteList(buffers, writer);
    SerializationUtils::WriteList(enums, writer);
}

void WorldMetaData::Read(BinaryReader& reader) {
    SerializationUtils::ReadList(components, reader);
    SerializationUtils::ReadList(serializedStructs, reader);
    SerializationUtils::ReadList(buffers, reader);
    SerializationUtils::ReadList(enums, reader);
}

std::string WorldMetaData::EncodeToString() const {
    BinaryWriter writer;
    WriteVersion(writer);
    Write(writer);
    return SerializationUtils::EncodeToString(writer.bytes());
}

std::optional<WorldMetaData> WorldMetaData::DecodeFromString(std::string_view str) {
    const auto bytes = SerializationUtils::DecodeFromString(str);
    if (!bytes) return std::nullopt;
    BinaryReader reader(*bytes);
    WorldMetaData meta;
    // A failed version check does not stop the reading: the schema then comes back with
    // invalidVersion, and nullopt is left for text that cannot be decoded.
    meta.version = ReadVersion(reader);
    meta.Read(reader);
    return meta;
}

const SerializedStructMetaData* WorldMetaData::GetComponentMeta(std::string_view fullName) const {
    return FindByFullName(components, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetBufferMeta(std::string_view fullName) const {
    return FindByFullName(buffers, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetSerializedStructMeta(
    std::string_view fullName) const {
    return FindByFullName(serializedStructs, fullName);
}

const SerializedStructMetaData* WorldMetaData::GetAnyStructMeta(std::string_view fullName) const {
    if (const auto* component = GetComponentMeta(fullName)) return component;
    if (const auto* buffer = GetBufferMeta(fullName)) return buffer;
    return GetSerializedStructMeta(fullName);
}

const EnumMetaData* WorldMetaData::GetEnumMeta(std::string_view fullName) const {
    return FindByFullName(enums, fullName);
}

ShortNames WorldMetaData::CreateShortNames() const {
    ShortNames names;
    int deepestLevel = 1;
    const auto add = [&](const std::string& fullName) {
        if (!names.emplace(fullName, ShortForm(fullName, 1)).second) {
            throw std::invalid_argument("the schema lists " + fullName + " twice");
        }
        deepestLevel =
            std::max(deepestLevel, 1 + static_cast<int>(std::ranges::count(fullName, '.')));
    };
    for (const auto* list : {&components, &serializedStructs, &buffers}) {
        for (const auto& record : *list) add(record.fullName);
    }
    for (const auto& record : enums) add(record.fullName);
    // Primitives take part too, so a saved type cannot end up with the short name of one.
    for (const auto& type : WorldMetaDataUtils::allowedPrimitiveTypes()) {
        add(std::string(type.fullName()));
    }

    // Past the deepest level every pass that can still help gives some name its full length.
    for (int level = 2; level <= deepestLevel + std::ssize(names); ++level) {
        std::map<std::string, int> uses;
        // Counted before this pass changes a name, so all sharers of a name grow together.
        // "A.X.Level" and "B.X.Level" share Level, then XLevel at level 2, and part as AXLevel and
        // BXLevel at level 3; the next pass finds them unique and returns.
        for (const auto& [fullName, shortName] : names) ++uses[shortName];
        if (uses.size() == names.size()) return names;
        for (auto& [fullName, shortName] : names) {
            // A name that was unique so far may be met by one that has grown; it then jumps
            // straight to the current level.
            if (uses[shortName] > 1) shortName = ShortForm(fullName, level);
        }
    }
    // "A.B+C" and "A.B_C" end here, as both are AB_C at full length.
    throw std::invalid_argument("two saved types have names that differ only in their separators");
}

std::string WorldMetaData::ToWriteableFullName(std::string typeFullName) {
    std::ranges::replace(typeFullName, '+', '.');
    return typeFullName;
}

int32_t WorldMetaData::GetHashCode() {
    int64_t hash = Utils::ToHash(version);
    for (auto* list : {&components, &serializedStructs, &buffers}) hash = FoldSorted(*list, hash);
    return static_cast<int32_t>(FoldSorted(enums, hash));
}

bool WorldMetaData::Equals(WorldMetaData* other) {
    // Taken before the null check, so this schema's lists get sorted even when there is nothing to
    // compare with.
    const int32_t hash = GetHashCode();
    return other && other->GetHashCode() == hash;
}

std::string WorldMetaData::ToString() const {
    return fmt::format("metadata:\nversion {}\n", version) + Print(components, "components") +
           Print(serializedStructs, "serializedStructs") + Print(buffers, "buffers") +
           Print(enums, "enums");
}

}  // namespace VelmarTools::ECSGame::DataMigration
