#pragma once

#include "toolkit/ECSGame/locations/ChangeLocationsWindow.h"

namespace Engine {
class Label;
}
namespace VelmarTools::UI {
class DisablableLayoutElement;
}

namespace VelmarTools::ECSGame::Locations {

/// Shows whether the next location is open, and what it pays. Every part is optional.
class ChangeLocationIco : public Component {
public:
    Ref<Node> canChangeParent;
    Ref<DisablableLayoutElement> canChangeInLayout;
    Ref<Label> currMultiplier;
    Ref<Label> nextMultiplier;
    Ref<Button> changeLocationButton;

    static Ref<LocationsController> controller();

    virtual void OnChangeLocationPressed() = 0;

protected:
    virtual void UpdateView();

    void OnFirstFrame() override;
    void OnFrame() override { UpdateView(); }
};

/// Opens the `ChangeLocationsWindow` of class `T`.
template <class T>
class ChangeLocationIcoOf : public ChangeLocationIco {
public:
    void OnChangeLocationPressed() override { ChangeLocationsWindow::Show<T>(); }
};

}  // namespace VelmarTools::ECSGame::Locations
