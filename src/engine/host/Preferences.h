#pragma once

#include <string>
#include <string_view>

/// Small values under string keys, kept in the data folder. A key that is absent, or that holds
/// another type, reads as the fallback.
namespace Engine::Preferences {

bool Has(std::string_view key);
void Remove(std::string_view key);
void Clear();

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

/// Writes what changed; the engine calls it on background and quit. A failure is logged, and the
/// next call tries again.
void Flush();

}  // namespace Engine::Preferences
