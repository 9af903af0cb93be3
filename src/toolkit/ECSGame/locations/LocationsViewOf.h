/*
 * Shows one location of an authored list, either by copying its template under the view or by
 * activating one of the nodes already in the scene. The per-frame update of the base class calls
 * ShowLocation and then OnLocationShown, which passes the event on to whatever ShowLocation left
 * in shownLocationView. The controller must exist by the time a template is looked up, since it
 * maps the index to a place in the list.
 */
#pragma once

#include <utility>
#include <vector>

#include "toolkit/ECSGame/locations/ChangeLocationsWindow.h"
#include "toolkit/ECSGame/locations/LocationsView.h"
#include "toolkit/collections/Indices.h"
#include "toolkit/scene/Hierarchy.h"

namespace VelmarTools::ECSGame::Locations {

/// A `LocationsView` over a list of authored locations.
template <class TLocationView, class TChangeLocationWindow>
class LocationsViewOf : public LocationsView {
public:
    using LocationList = std::vector<Ref<TLocationView>>;

    static inline Ref<LocationsViewOf> instance;

    // The copy in template mode, the list entry itself in scene mode. It stays empty when the
    // index matches no entry.
    Ref<TLocationView> shownLocationView;

    // The other methods read the list through this getter and not the field, so an override
    // replaces the list for all of them.
    virtual const LocationList& locations() const { return locations_; }
    virtual void setLocations(LocationList list) { locations_ = std::move(list); }

    /// The template for a location index; empty without one, and when locations live in the scene.
    virtual Ref<TLocationView> GetPrefab(int locationInd) const {
        if (mode == Mode::showHideScenePrefabs) return nullptr;
        return Utils::GetElementSafe(locations(), controller()->GetPrefabInd(locationInd));
    }
    /// The current entry of `locations`: the template, not the copy that is shown.
    Ref<TLocationView> currLocationView() const {
        if (!controller()) return nullptr;
        return mode == Mode::showHideScenePrefabs
                   ? Utils::GetElementSafe(locations(), controller()->currSourceLocationInd())
                   : GetPrefab(controller()->currLocationInd());
    }

    Ref<LocationView> ShowLocation(int locationInd) override {
        // Returns before any cleanup, so with an empty list the children under the view are left
        // as they are.
        if (locations().empty()) return nullptr;
        shownLocationView = nullptr;
        if (mode == Mode::showHideScenePrefabs) {
            ActivateOnly(locationInd);
        } else {
            // Runs before the lookup, so an index without a template, such as -1 for hidden,
            // leaves the view empty.
            DestroyChildren();
            if (const auto prefab = GetPrefab(locationInd)) {
                shownLocationView = Instantiate(*prefab, &node());
            }
        }
        return shownLocationView;
    }
    int locationsCount() const override { return int(locations().size()); }
    std::string LocationName() const override {
        const auto view = currLocationView();
        return view ? view->locationName() : "";
    }
    std::string GetPrefabName(int index) const override {
        // Takes a place in the list, not a location index, and throws std::out_of_range outside
        // it.
        return locations().at(index)->node().name;
    }

protected:
    virtual void ShowChangeLocationWindow() {
        ChangeLocationsWindow::Show<TChangeLocationWindow>();
    }

    Ref<LocationView> _currLocationView() const override { return currLocationView(); }
    void OnLocationShown() override {
        if (shownLocationView) shownLocationView->OnLocationShown();
    }
    void OnChangeLocationBecomeAvailable() override { ShowChangeLocationWindow(); }

    void OnCreate() override {
        LocationsView::OnCreate();
        instance = this;
        if (mode == Mode::instantiateProjectPrefabs) {
            DestroyChildren();
        } else {
            // Loops over a copy, so a change to the node's child list during SetActive cannot
            // disturb it.
            for (Node* child : std::vector(node().children())) child->SetActive(false);
        }
    }

private:
    void ActivateOnly(int locationInd) {
        for (int i = 0; const Ref<TLocationView>& location : locations()) {
            // An index outside the list, such as -1, matches no entry and so deactivates them all.
            const bool shown = i++ == locationInd;
            Utils::SetDefaultLocalPosition(location->node());
            location->node().SetActive(shown);
            if (shown) shownLocationView = location;
        }
    }

    LocationList locations_;
};

}  // namespace VelmarTools::ECSGame::Locations
