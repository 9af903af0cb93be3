/*
 * Stores flags as integers and doubles as encoded bytes, so that a double comes back bit for bit.
 */
#include "toolkit/prefs/PlayerPrefsUtils.h"

#include "toolkit/serialization/SerializationUtils.h"

namespace VelmarTools::PlayerPrefsUtils {

bool GetBool(std::string_view key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(std::string_view key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

double GetDouble(std::string_view key, double defaultVal) {
    if (!Preferences::Has(key)) return defaultVal;
    // Text that can't be decoded becomes an empty buffer, so it fails in `ReadDouble` just as too
    // few bytes do.
    const Bytes bytes =
        SerializationUtils::DecodeFromString(Preferences::GetString(key)).value_or(Bytes{});
    return BinaryReader(bytes).ReadDouble();
}

void SetDouble(std::string_view key, double val) {
    BinaryWriter writer;
    writer.WriteDouble(val);
    Preferences::SetString(key, SerializationUtils::EncodeToString(writer.bytes()));
}

}  // namespace VelmarTools::PlayerPrefsUtils
