#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

enum class AppMode { Develop, Test, Release };

/// The running program.
namespace App {

std::string_view productName();
std::string_view version();

/// The build's own mode until it is set.
AppMode mode();
void setMode(AppMode mode);

/// Where saves and preferences are kept. Setting it creates it, or throws std::system_error.
bool hasDataFolder();
const std::filesystem::path& dataFolder();
void setDataFolder(const std::filesystem::path& folder);

/// False in the background, and while another window has the keyboard.
bool hasFocus();
void setFocus(bool focused);

/// The main loop ends after the current frame.
void RequestQuit();
bool quitRequested();

}  // namespace App
}  // namespace Engine
