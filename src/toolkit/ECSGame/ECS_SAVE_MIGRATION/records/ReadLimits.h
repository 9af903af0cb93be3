#pragma once

#include <algorithm>
#include <cstddef>

#include "toolkit/serialization/BinaryStream.h"

namespace VelmarTools::ECSGame::DataMigration {

/// Keeps the memory, time and stack that reading a file takes in proportion to its size. Bounded
/// counts alone do not: a file brings its own schema, whose structs may contain themselves, or hold
/// any number of fields that take no bytes.
class ReadLimits {
public:
    static constexpr int maxDepth = 32;
    static constexpr size_t maxFileBytes = 16 << 20;  ///< A late game takes about 10 KB.

    explicit ReadLimits(size_t fileBytes)
        : left_(std::min(allowance + fileBytes * perFileByte, ceiling)) {}

    /// One unit is a byte of memory or a name compared.
    void Spend(size_t units) {
        if (units > left_) throw FormatError("The records are too large for their file");
        left_ -= units;
    }

    void Enter() {
        if (++depth_ > maxDepth) throw FormatError("The records are nested too deeply");
    }
    void Leave() { --depth_; }

private:
    static constexpr size_t allowance = 64 << 10;
    static constexpr size_t perFileByte = 512;  ///< A buffer of single flags takes about 200.
    static constexpr size_t ceiling = 256 << 20;

    size_t left_;
    int depth_ = 0;
};

}  // namespace VelmarTools::ECSGame::DataMigration
