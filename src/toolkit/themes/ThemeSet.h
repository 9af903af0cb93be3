#pragma once

#include "engine/core/Event.h"
#include "engine/core/PerRun.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace DiZador {

/// Chooses the scene's theme: an index that every `ThemeSetter` has a look for.
class ThemeSet : public BehaviourHasInstance<ThemeSet> {
public:
    /// Anybody may raise it to switch the theme.
    static inline PerRun<Event<int>> ThemeSetChanged;
    static inline PerRun<int> activeSet;

    int startSet = -1;
    int setsCount = 5;

    /// A negative index takes a random theme.
    void ActivateSet(int index);

protected:
    void OnCreate() override;

private:
    void OnThemeChanged(int ind) { *activeSet = ind; }
};

/// Shows the active theme from its first frame on, also while it is disabled.
class ThemeSetter : public Component {
protected:
    virtual void Init();
    virtual void SetTheme(int ind) = 0;
    void UpdateView() { SetTheme(*ThemeSet::activeSet); }

    void OnFirstFrame() override { Init(); }

private:
    void OnThemeChanged(int ind) { SetTheme(ind); }
};

}  // namespace DiZador
