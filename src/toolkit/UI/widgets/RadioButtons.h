#pragma once

#include <vector>

#include "engine/ui/Toggle.h"
#include "toolkit/Prelude.h"

namespace VelmarTools::UI {

/// Keeps at most one of its toggles on. An index of -1 is none.
class RadioButtons : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    int startInd = -1;
    /// Raised for the player's changes only.
    Event<int> onToggleIndChanged;

    int onToggleInd() const { return _onToggleInd; }
    void setOnToggleInd(int index);

protected:
    void OnCreate() override { InitOnce(); }

private:
    void InitOnce();
    void OnToggled(int index, bool on);

    int _onToggleInd = -1;
    bool programChange = false;
    bool inited = false;
    bool initing = false;
};

}  // namespace VelmarTools::UI
