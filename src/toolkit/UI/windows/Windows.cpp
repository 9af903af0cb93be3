/*
 * Finds, hides and queries the windows listed by one container and keeps a backdrop in step with
 * them. Creation fills the list from the node tree. After that, the queries walk it and skip empty
 * refs, and each late step records whether nothing was shown and then switches the backdrop.
 */
#include "toolkit/UI/windows/Windows.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "toolkit/UI/layout/FillParentRect.h"
#include "toolkit/UI/windows/Window.h"
#include "toolkit/scene/EngineUtils.h"

namespace VelmarTools::UI {
namespace {

// Starts false, so `inputNotBlocked()` stays false until a late step has run.
PerRun<bool> nothingShown(false);

}  // namespace

Window* Windows::Get(std::string_view name) {
    for (const auto& window : instance->windows) {
        if (window && window->node().name == name && OrientationOk(*window)) return window.get();
    }
    return nullptr;
}

void Windows::CloseAllBut(const Window* exception) {
    if (!instance) return;
    // A copy, as a window that is hidden may have another one made.
    for (const auto& window : std::vector(instance->windows)) {
        if (window && window != exception && window->shown()) window->setShown(false);
    }
}

bool Windows::anyShown() {
    return instance && std::ranges::any_of(instance->windows, [](const Ref<Window>& window) {
               return window && window->shown();
           });
}

bool Windows::nothingShownAfterLoop() {
    return *nothingShown;
}

// Needs both the last late step and this moment to be free of windows. Right after a window
// closes, `anyShown()` is already false but the recorded flag is too, so input stays blocked until
// the next late step.
bool Windows::inputNotBlocked() {
    return nothingShownAfterLoop() && !anyShown();
}

bool Windows::portrait() {
    return Utils::IsVertical(Screen::orientation());
}

WindowOrientation Windows::screenOrientation() {
    return portrait() ? WindowOrientation::Portrait : WindowOrientation::Landscape;
}

bool Windows::OrientationOk(const Window& w) {
    return w.orientation == WindowOrientation::Both || w.orientation == screenOrientation();
}

bool Windows::backShown() const {
    return anyShown();
}

void Windows::ShowBack(bool show) {
    if (backParent) backParent->SetActive(show);
}

void Windows::OnCreate() {
    BehaviourHasInstance::OnCreate();
    // A hidden window is an inactive node, so without these it would never enter the list.
    const auto found = node().FindAllInChildren<Window>(Inactive::Include);
    windows.assign(found.begin(), found.end());
    if (fillParentRect) FillParentRect::Fill(RectOf(node()));
}

void Windows::OnLateFrame() {
    *nothingShown = !anyShown();
    ShowBack(backShown());
}

}  // namespace VelmarTools::UI
