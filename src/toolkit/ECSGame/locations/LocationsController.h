#pragma once

#include "toolkit/ECSGame/components/LevelComponents.h"
#include "toolkit/ECSGame/data/ECSUtils.h"
#include "toolkit/ECSGame/root/Controller.h"

namespace VelmarTools::ECSGame::Locations {

/// For controllers and view controllers: sent whenever the index is written, even unchanged.
class ILocationSet {
public:
    virtual ~ILocationSet() = default;
    virtual void OnLocationSet(int newLocationInd) = 0;
};

/// For controllers only.
class ILocationChanged {
public:
    virtual ~ILocationChanged() = default;
    virtual void OnLocationChanged(int newLocationInd) = 0;
};

/// Keeps the index of the current entry in an authored list of playable places.
class LocationsController : public Controller {
public:
    int currLocationInd() const;
    /// The current location's place in the authored list.
    int currSourceLocationInd() const { return GetPrefabInd(currLocationInd()); }
    bool isMaxLocation() const;
    bool canChange() const { return !isMaxLocation() && canChangePrivate(); }
    double multiplier() const { return GetMultiplier(currLocationInd()); }

    virtual int locationsCount() const = 0;
    /// Negative for a negative index, and when there is no list to wrap around.
    virtual int GetPrefabInd(int locationInd) const;
    virtual bool loop() const { return false; }
    virtual double GetMultiplier(int /*locationInd*/) const { return 1; }

    /// Advances by one; false when that is not allowed.
    virtual bool ChangeLocation();
    virtual void RestartLocation() { SetLocation(currLocationInd()); }
    /// Takes any value; the views decide what to show.
    virtual void SetLocation(int newLocationInd);
    virtual void DebugChangeLocation(int newLocationInd) { SetLocation(newLocationInd); }
    virtual void HideLocations() { SetLocation(-1); }

    /// `locationInd + offset`, held within the range of an index.
    static int OffsetInd(int locationInd, int offset);

    void InitDefault() override;
    void CheckLoadedWorld() override { e(); }

protected:
    Entity e() const { return ECSUtils::GetSingleEntity<LocationsData>(); }

    virtual int defaultLocationInd() const;
    /// Where a new game starts in a Develop build.
    virtual int debugLocation() const { return 0; }
    /// The current location's state allows advancing.
    virtual bool canChangePrivate() const = 0;
};

}  // namespace VelmarTools::ECSGame::Locations
