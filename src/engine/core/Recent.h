#pragma once

#include <utility>
#include <vector>

namespace Engine {

/// Appends to a history that keeps only its latest entries, so that a long run does not grow.
template <class T>
void RememberRecent(std::vector<T>& history, T entry) {
    constexpr std::size_t capacity = 256;
    if (history.size() == capacity) history.erase(history.begin());
    history.push_back(std::move(entry));
}

}  // namespace Engine
