/*
 * Builds lists of consecutive indices, empty for a negative count, and logs a rejected index
 * together with the count it broke.
 */
#include "toolkit/collections/Indices.h"

#include <numeric>

#include "engine/core/Log.h"

namespace VelmarTools::Utils {

std::vector<int> GetIndsList(int count) {
    std::vector<int> inds(std::max(count, 0));
    std::iota(inds.begin(), inds.end(), 0);
    return inds;
}

void Detail::LogInvalidInd(int count, int ind) {
    Engine::Log::Error("ind is invalid, count = {0}, ind = {1}", count, ind);
}

}  // namespace VelmarTools::Utils
