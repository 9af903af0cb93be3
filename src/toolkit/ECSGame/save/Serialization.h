#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {
class EntityStore;
}

/// The save file: the whole world in "SaveWorld.dat" in the data folder. A file that cannot be
/// loaded is never saved over. It is renamed to "SaveWorld.dat.bad" (then ".bad2", ".bad3", ...),
/// and while that fails, so does saving.
namespace VelmarTools::ECSGame::Serialization {

using MigrationCallback = std::function<void(int versionFrom, int versionTo)>;
using Mailer = std::function<void(std::string title, std::string body)>;

std::filesystem::path path();
bool saveExists();
Engine::EntityStore& manager();
inline bool canLoad() {
    return false;
}
/// The last load ended in a way that the developers should see.
bool migrationFailing();

/// Does not throw. A failed save logs one error and leaves the old file whole.
void SaveWorld();
/// Does not throw. After a failure the world may be partly rebuilt.
bool TryLoadWorld(const MigrationCallback& onMigratedFromTo = {});
/// For a world that loaded but cannot be played, such as one that lacks a single entity: makes the
/// load a failed one after the fact. Logs `reason` as an error. Call it before the next save.
void RejectLoadedWorld(std::string_view reason);

void DeleteSave();
/// Replaces the file. Throws, before touching it, when the text is empty or not Base64.
void ApplySaveFromStr(std::string_view saveStr);

/// The game hands in its way to reach the developers; without one nothing is sent.
void SetMailer(Mailer mailer);
/// Mails the file as Base64. Throws when it cannot be read.
void SendSaveToDeveloper(std::string_view reason);

void ClearWorld();

}  // namespace VelmarTools::ECSGame::Serialization
