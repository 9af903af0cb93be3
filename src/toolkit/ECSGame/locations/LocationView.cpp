/*
 * Finds a location's balance component by its exact class, in an index that the first request
 * builds from the whole subtree and later requests reuse.
 */
#include "toolkit/ECSGame/locations/LocationView.h"

#include "engine/core/TypeName.h"
#include "toolkit/settings/BalanceSettings.h"

namespace VelmarTools::ECSGame::Locations {

Ref<Component> LocationView::GetBalance(std::type_index type) {
    if (!locationBalance_) {
        std::unordered_map<std::type_index, Ref<Component>> byType;
        for (auto* settings :
             node().FindAllInChildren<ILocationBalanceSettings>(Inactive::Include)) {
            auto& component = dynamic_cast<Component&>(*settings);
            if (!byType.emplace(typeid(component), component).second) {
                throw std::logic_error(node().path() + " holds more than one " +
                                       ShortTypeName(typeid(component)));
            }
        }
        // Stored after the complete scan, so a throw for a duplicate leaves the index unset and
        // the next call scans and throws again.
        locationBalance_ = std::move(byType);
    }
    const auto found = locationBalance_->find(type);
    return found == locationBalance_->end() ? nullptr : found->second;
}

}  // namespace VelmarTools::ECSGame::Locations
