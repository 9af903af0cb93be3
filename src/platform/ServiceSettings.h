#pragma once

#include <string>

#include "platform/Prelude.h"

/// Addresses and accounts of outside services, and the debug panel's PIN. They belong to the
/// machine that the game runs on, so none is built in.
namespace Platform::ServiceSettings {

/// The member `name` of "services.json" in the data folder, or the empty text.
std::string Get(const std::string& name);

/// From now on the variable "BROVA_<name>" goes before the file. Only the program calls this, so
/// that no test can reach a developer's real account.
void UseEnvironment();

}  // namespace Platform::ServiceSettings
