#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/Node.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::ECSGame::Locations {

/// On the root node of each location.
class LocationView : public Component {
public:
    virtual std::string locationName() const { return node().name; }
    virtual void OnLocationShown() {}

    /// The `ILocationBalanceSettings` of exactly this class below the view, if any. They are
    /// collected at the first call, which throws `std::logic_error` for two of one class.
    template <class T>
    Ref<T> GetBalance() {
        return GetBalance(typeid(T)).As<T>();
    }

private:
    Ref<Component> GetBalance(std::type_index type);

    std::optional<std::unordered_map<std::type_index, Ref<Component>>> locationBalance_;
};

}  // namespace VelmarTools::ECSGame::Locations
