#pragma once

#include <fstream>

#include "engine/entities/EntityStore.h"
#include "engine/host/Files.h"
#include "game/Prelude.h"
#include "game/saves/Saves.h"
#include "support/Fixtures.h"
#include "support/SceneDriver.h"
#include "toolkit/ECSGame/save/Serialization.h"
#include "toolkit/ToolkitTypes.h"

namespace Brova {

/// A run with the game's saved types and steps, and no controllers.
class SaveDriver : public Testing::SceneDriver {
public:
    SaveDriver() { SaveDriver::OnRelaunched(); }

    /// Written apart from the game's own writer: level 20 + version, 1000 + version coins, two
    /// toys, and of each kind of skin that the version knew, three, the second of them active.
    static std::string SaveOfVersion(int version) {
        return Testing::ReadFixture(fmt::format("saves/v{:02}.dat", version));
    }

    void PutSave(std::string_view bytes) const {
        std::ofstream(dataFolder / "SaveWorld.dat", std::ios::binary) << bytes;
    }
    std::optional<std::string> File(std::string_view ending = "") const {
        return Files::Read(dataFolder / fmt::format("SaveWorld.dat{}", ending));
    }

    /// Throws unless exactly one entity carries it.
    template <class T>
    Entity TheEntityWith() const {
        const auto entities = world().With<T>();
        if (entities.size() != 1) throw std::runtime_error("not single: " + TypeOf<T>().name);
        return entities.front();
    }
    template <class T>
    T& The() const {
        return world().Get<T>(TheEntityWith<T>());
    }
    static EntityStore& world() { return EntityStore::world(); }

protected:
    void OnRelaunched() override {
        RegisterToolkitTypes();
        InstallSaves();
    }
};

}  // namespace Brova
