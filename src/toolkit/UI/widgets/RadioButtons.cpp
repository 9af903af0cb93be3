/*
 * Keeps the toggles in line with one selected index, whether code or the player changes it.
 */
#include "toolkit/UI/widgets/RadioButtons.h"

namespace VelmarTools::UI {

void RadioButtons::setOnToggleInd(int index) {
    InitOnce();
    // During initialisation even an unchanged -1 goes through, so that every toggle is really
    // switched off.
    if (index == _onToggleInd && !initing) return;
    _onToggleInd = index;
    programChange = true;
    for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->setIsOn(i == index);
    programChange = false;
}

void RadioButtons::InitOnce() {
    // Marked first, because `setOnToggleInd` below calls back into this method.
    if (std::exchange(inited, true)) return;
    initing = true;
    setOnToggleInd(startInd);
    initing = false;
    for (int i = 0; i < std::ssize(toggles); ++i) {
        toggles[i]->onValueChanged.Subscribe(*this, [this, i](bool on) { OnToggled(i, on); });
    }
}

void RadioButtons::OnToggled(int index, bool on) {
    // Ignores echoes of the class's own writes. Switching off the selected toggle passes, and
    // selects -1.
    if (programChange || on == (index == _onToggleInd)) return;
    setOnToggleInd(on ? index : -1);
    onToggleIndChanged.Raise(_onToggleInd);
}

}  // namespace VelmarTools::UI
