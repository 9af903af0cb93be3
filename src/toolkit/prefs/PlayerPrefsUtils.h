#pragma once

#include <string_view>

#include "engine/host/Preferences.h"
#include "toolkit/Prelude.h"
#include "toolkit/collections/Enums.h"

/// The types that the preference store lacks. Later versions of the game read these encodings.
namespace VelmarTools::PlayerPrefsUtils {

/// An integer; only 1 is true.
bool GetBool(std::string_view key, bool defaultValue);
void SetBool(std::string_view key, bool value);

/// The eight bytes, little-endian, in Base64. Reading any other text is a `FormatError`.
double GetDouble(std::string_view key, double defaultVal);
void SetDouble(std::string_view key, double val);

/// The value's name. Reading a text that is no value of `T` is a `std::invalid_argument`.
template <class T>
T GetEnum(std::string_view key) {
    return Utils::ParseEnum<T>(Preferences::GetString(key));
}

template <class T>
void SetEnum(std::string_view key, T value) {
    Preferences::SetString(key, Utils::EnumName(value));
}

}  // namespace VelmarTools::PlayerPrefsUtils
