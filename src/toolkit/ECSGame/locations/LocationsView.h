#pragma once

#include <string>

#include "toolkit/ECSGame/locations/LocationView.h"
#include "toolkit/ECSGame/locations/LocationsController.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools::ECSGame::Locations {

/// The scene's one view of the locations. It follows the controller's index from frame to frame.
class LocationsView : public BehaviourHasInstance<LocationsView> {
public:
    enum class Mode {
        instantiateProjectPrefabs,  ///< Locations are templates, copied under the view.
        showHideScenePrefabs,       ///< Locations are the view's children; one is active.
    };

    Mode mode = Mode::instantiateProjectPrefabs;

    /// Empty while there is no root.
    static Ref<LocationsController> controller() { return GameRoot::Get<LocationsController>(); }

    /// Forgets what was shown: the next update shows the location afresh, as if it were the first.
    virtual void Reset();
    virtual Ref<LocationView> ShowLocation(int locationInd) = 0;

    virtual int locationsCount() const = 0;
    /// Empty when there is no current location.
    virtual std::string LocationName() const = 0;
    virtual std::string GetPrefabName(int index) const = 0;

    template <class T>
    Ref<T> GetBalance() const {
        const Ref<LocationView> view = _currLocationView();
        return view ? view->GetBalance<T>() : nullptr;
    }

protected:
    virtual Ref<LocationView> _currLocationView() const = 0;

    virtual void UpdateView();
    virtual void OnLocationShown() = 0;
    virtual void OnLocationChanged(int /*newLocationInd*/) {}
    virtual void OnChangeLocationBecomeAvailable() {}

    /// Destroys every child at once.
    void DestroyChildren();

    void OnFirstFrame() override;
    void OnFrame() override { UpdateView(); }

private:
    static constexpr int nothingShown = -2;

    int prevLocationInd_ = nothingShown;
    bool prevCanChange_ = false;
};

}  // namespace VelmarTools::ECSGame::Locations
