/*
 * Stores the active theme's index and announces changes, which setters answer by updating their
 * look.
 */
#include "toolkit/themes/ThemeSet.h"

#include "toolkit/numbers/RandomValues.h"

namespace DiZador {

void ThemeSet::OnCreate() {
    BehaviourHasInstance::OnCreate();
    ThemeSetChanged->Subscribe(*this, &ThemeSet::OnThemeChanged);
    ActivateSet(startSet);
}

void ThemeSet::ActivateSet(int index) {
    *activeSet = index < 0 ? Utils::Random(0, setsCount - 1) : index;
    ThemeSetChanged->Raise(*activeSet);
}

void ThemeSetter::Init() {
    // The stored index gives the first look; the subscription covers later changes.
    UpdateView();
    ThemeSet::ThemeSetChanged->Subscribe(*this, &ThemeSetter::OnThemeChanged);
}

}  // namespace DiZador
