#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "toolkit/collections/ItemTraits.h"

namespace VelmarTools::Utils {

/// An empty builder from the pool. Every print takes its own, so prints may nest.
std::string GetPCSB();
void ReturnPCSB(std::string builder);

/// An item's own text: that of what it points to, and nothing when it is null.
struct OwnText {
    template <class T>
    std::string operator()(const T& item) const {
        if (IsNull(item)) return {};
        if constexpr (requires { item.ToString(); }) {
            return item.ToString();
        } else if constexpr (requires { *item; } && !std::convertible_to<T, std::string_view>) {
            return (*this)(*item);
        } else {
            return fmt::to_string(item);
        }
    }
};

/// `maxCount` -1 prints all items; any other count prints at least one.
template <class Sequence, class ItemToString = OwnText>
std::string PrintCollection(const Sequence& items, std::string_view separator = ", ",
                            std::string_view whenNoItems = "NoItems", int maxCount = -1,
                            ItemToString toString = {},
                            const std::function<bool(const ItemOf<Sequence>&)>& filter = {}) {
    std::string builder = GetPCSB();
    int printed = 0;
    for (const auto& item : items) {
        if (filter && !filter(item)) continue;
        if (printed++ > 0) builder += separator;
        builder += std::invoke(toString, item);
        if (maxCount != -1 && printed >= maxCount) break;
    }
    std::string text(printed == 0 ? whenNoItems : builder);
    ReturnPCSB(std::move(builder));
    return text;
}

}  // namespace VelmarTools::Utils
