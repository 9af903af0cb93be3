#pragma once

#include <string_view>
#include <vector>

#include "toolkit/root/BehaviourHasInstance.h"

namespace VelmarTools::UI {

class Window;

enum class WindowOrientation { Both, Portrait, Landscape };

/// Holds every window. There is no stack and no history. The lookups throw `MissingObjectError`
/// without a container; an override of a life cycle step calls this class's.
class Windows : public BehaviourHasInstance<Windows> {
public:
    /// Those below it at its creation, in the tree's order, then those made from templates.
    std::vector<Ref<Window>> windows;
    bool fillParentRect = true;
    /// The backdrop; may be empty.
    Ref<Node> backParent;

    /// The first window of that node name that fits the screen's orientation, or null.
    static Window* Get(std::string_view name);

    /// The first fitting window of type `T`, or with `inheritance` also of a derived type. When
    /// there is none: a new copy of `prefab`, or null without one.
    template <class T>
    static T* Get(const std::type_identity_t<Ref<T>>& prefab, bool inheritance) {
        for (const Ref<Window>& window : instance->windows) {
            T* match = window.As<T>().get();
            if (match && (inheritance || typeid(*match) == typeid(T)) && OrientationOk(*match)) {
                return match;
            }
        }
        if (!prefab) return nullptr;
        T& made = Instantiate(*prefab, &instance->node());
        instance->windows.emplace_back(made);
        return &made;
    }

    /// `exception` may be null. These two do nothing without a container.
    static void CloseAllBut(const Window* exception);
    static void CloseAll() { CloseAllBut(nullptr); }

    static bool anyShown();
    /// No window was shown at the last late step.
    static bool nothingShownAfterLoop();
    static bool inputNotBlocked();

    static bool portrait();
    static WindowOrientation screenOrientation();
    static bool OrientationOk(const Window& w);

    virtual bool backShown() const;
    virtual void ShowBack(bool show);

protected:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace VelmarTools::UI
