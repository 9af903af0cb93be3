#pragma once

// Switches that take parts of the game out of a frame, to find what makes it slow.

#include "debug/items/Bindings.h"
#include "debug/performance/NumberSetterView.h"
#include "engine/core/PerRun.h"
#include "toolkit/root/BehaviourHasInstance.h"

namespace Engine {
class Dropdown;
}

namespace VelmarTools::DebugTools {

/// A drop-down of the scene's components of one kind, and a toggle for the chosen one.
class DebugComponentSwitch : public Component {
public:
    Ref<Label> status;
    Ref<Dropdown> selector;
    Ref<Toggle> selectedOn;

    void UpdateView();

protected:
    virtual std::vector<Ref<Component>> Collect() const = 0;
    virtual std::string Status(std::size_t count, std::size_t enabled) const = 0;

    void OnCreate() override;
    void OnEnable() override { UpdateView(); }

private:
    Component* selected() const;
    void OnEnabledChanged(bool on);

    std::vector<Ref<Component>> listed_;
};

class DebugCamerasPerformance : public DebugComponentSwitch {
protected:
    std::vector<Ref<Component>> Collect() const override;
    std::string Status(std::size_t count, std::size_t enabled) const override;
};

/// Root canvases only. The one that shows this view cannot be switched off.
class DebugCanvasPerformance : public DebugComponentSwitch {
protected:
    std::vector<Ref<Component>> Collect() const override;
    std::string Status(std::size_t count, std::size_t enabled) const override;
};

class DebugControllersPerformance : public Component {
public:
    Ref<Button> enableButton, disableButton;

protected:
    void OnCreate() override;

private:
    void SetRunning(bool running);
};

/// Stops every script but the debug tools and those of the panel that it is in.
class DebugBehavioursPerformance : public Component {
public:
    Ref<Button> enableButton, disableButton;

    bool behavioursEnabled() const { return disabled.empty(); }
    void DisableAll();
    void EnableAll();

protected:
    void OnCreate() override;

private:
    void UpdateButtons();

    std::vector<Ref<Component>> disabled;
};

/// Blocks the game for a while in every frame.
class DebugSleeps : public BehaviourHasInstance<DebugSleeps> {
public:
    static int sleepMS() { return *sleepMS_; }
    static void setSleepMS(int milliseconds);

protected:
    void OnFrame() override;

private:
    static inline PerRun<int> sleepMS_;
};

class DebugSleepsView : public NumberSetterView {
protected:
    std::string_view caption() const override { return "sleep"; }
    std::string_view logName() const override { return "sleep"; }
    int value() const override { return DebugSleeps::sleepMS(); }
    void setValue(int milliseconds) override { DebugSleeps::setSleepMS(milliseconds); }
};

}  // namespace VelmarTools::DebugTools
