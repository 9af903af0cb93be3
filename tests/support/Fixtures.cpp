/*
 * Loads test files from the fixtures folder and damages bytes at random, for trying out readers on
 * broken input. The damage depends only on the bytes and the state of the generator.
 */
#include "support/Fixtures.h"

#include <array>
#include <cstring>

#include "engine/host/Files.h"

namespace Testing {

std::string ReadFixture(std::string_view path) {
    return Engine::Files::Read(std::filesystem::path(FIXTURES_FOLDER) / path).value();
}

std::string Mutated(std::string bytes, std::mt19937& random) {
    constexpr std::array<int32_t, 8> edgeNumbers = {0, 1, 2, 17, -1, 1000, INT32_MAX, INT32_MIN};
    // One to three edits. Bytes must outnumber an int32_t for places to be at least 1, as the
    // remainders below need; shorter input comes back unchanged.
    for (auto edits = 1 + random() % 3; edits > 0 && bytes.size() > sizeof(int32_t); --edits) {
        // Formats check their headers best, so half of the edits go for the last quarter.
        const size_t places = bytes.size() - sizeof(int32_t);
        // With 104 bytes, places is 100: one branch gives 0 to 99, the other 75 to 100. Even at
        // 100 the four bytes of an edge number just fit.
        const size_t at = random() % 2 ? random() % places : places - random() % (places / 4 + 1);
        const size_t length = 1 + random() % 32;
        switch (random() % 5) {
            case 0: bytes[at] ^= static_cast<char>(1 << random() % 8); break;
            case 1: bytes[at] = static_cast<char>(random()); break;
            case 2:
                std::memcpy(&bytes[at], &edgeNumbers[random() % edgeNumbers.size()],
                            sizeof(int32_t));
                break;
            case 3: bytes.erase(at, length); break;
            default: bytes.insert(at, bytes.substr(random() % places, length));
        }
    }
    return bytes;
}

}  // namespace Testing
