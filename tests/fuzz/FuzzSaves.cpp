// Feeds mutated saves of every data version to the reader, the migration and the converter.
// Usage: fuzz_saves [seconds] [seed], best in the sanitize preset. After a crash, the file that
// caused it is in the folder printed at the start.
#include <chrono>
#include <cstdlib>

#include "game/saves/SaveDriver.h"

namespace Brova {
namespace {

void Require(bool holds, std::string_view what) {
    if (holds) return;
    fmt::print(stderr, "Failed: {}\n", what);
    std::abort();
}

// Whether it loaded.
bool Try(SaveDriver& game, const std::string& file) {
    game.PutSave(file);
    if (!Serialization::TryLoadWorld()) {
        Require(game.File(".bad") == file, "a save that does not load is kept");
        std::filesystem::remove(game.dataFolder / "SaveWorld.dat.bad");
        return false;
    }
    std::filesystem::rename(Serialization::path(), game.dataFolder / "input.dat");
    Serialization::SaveWorld();
    const auto saved = game.File();
    Require(Serialization::TryLoadWorld(), "what was loaded and saved loads again");
    Serialization::SaveWorld();
    Require(game.File() == saved, "saving again gives the same bytes");
    return true;
}

void Fuzz(std::chrono::seconds duration, uint32_t seed) {
    constexpr size_t maxCorpus = 2000;
    SaveDriver game;
    Log::SetOutput([](const LogMessage&) {});
    fmt::print(stderr, "Seed {}, working in {}\n", seed, game.dataFolder.path().string());

    std::vector<std::string> corpus;
    for (int version = 1; version <= dataVersion; ++version) {
        corpus.push_back(game.SaveOfVersion(version));
    }
    std::mt19937 random(seed);
    int tried = 0;
    int loaded = 0;
    const auto end = std::chrono::steady_clock::now() + duration;
    for (; std::chrono::steady_clock::now() < end; ++tried) {
        std::string file = Testing::Mutated(corpus[random() % corpus.size()], random);
        if (!Try(game, file)) continue;
        ++loaded;
        // What still loads is mutated further, so that damage piles up behind the first checks.
        if (corpus.size() < maxCorpus) corpus.push_back(std::move(file));
    }
    fmt::print("{} files tried, {} of them loaded\n", tried, loaded);
}

}  // namespace
}  // namespace Brova

int main(int argc, char** argv) {
    Brova::Fuzz(std::chrono::seconds(argc > 1 ? std::stoi(argv[1]) : 60),
                argc > 2 ? std::stoul(argv[2]) : std::random_device()());
}
