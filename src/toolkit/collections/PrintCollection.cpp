#include "toolkit/collections/PrintCollection.h"

#include <vector>

namespace VelmarTools::Utils {
namespace {

/// Holds capacity only, never text, so it may outlive a run.
std::vector<std::string> pcSB;

}  // namespace

std::string GetPCSB() {
    if (pcSB.empty()) return {};
    std::string builder = std::move(pcSB.back());
    pcSB.pop_back();
    return builder;
}

void ReturnPCSB(std::string builder) {
    builder.clear();
    pcSB.push_back(std::move(builder));
}

}  // namespace VelmarTools::Utils
