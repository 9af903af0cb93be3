#pragma once

// Views that change how the game is drawn. None of them changes the monitor's mode.

#include "debug/items/Bindings.h"
#include "debug/performance/NumberSetterView.h"
#include "engine/host/Screen.h"

namespace Engine {
class Canvas;
class Dropdown;
}  // namespace Engine

namespace VelmarTools::DebugTools {

/// Draws the game with fewer pixels, stretched over the same window.
class ResolutonView : public Component {
public:
    Ref<Dropdown> view;
    /// The screen's, then each two thirds of the one before.
    std::vector<Resolution> resolutions;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ListResolutions();
    void OnChanged(int index);
};

/// Gives the window one of the sizes that the display supports.
class ResolutionsDropdown : public Component {
public:
    Ref<Dropdown> dropdown;
    std::vector<Resolution> resolutions;

protected:
    void OnCreate() override;

private:
    void OnChanged(int index);
};

class DebugShowResolution : public Component {
public:
    Ref<Label> text;
    Ref<Canvas> canvas;  ///< When empty, it shows the size that the game is drawn at.

protected:
    void OnEnable() override { Show(); }
    void OnFrame() override { Show(); }

private:
    void Show();
};

class TargetFrameRateView : public NumberSetterView {
protected:
    std::string_view caption() const override { return "TgtFrameRate"; }
    std::string_view logName() const override { return "targetFrameRate"; }
    int value() const override;
    void setValue(int rate) override;
};

class VSyncView : public Component {
public:
    Ref<Dropdown> view;

protected:
    void OnCreate() override;
};

enum class HowToChangeFPS { ApplicationTargetFrameRate, Sleep };

/// The frame rate for authoring tools; the game ignores it.
class TargetFrameRateEditorDebug : public Component {
public:
    HowToChangeFPS how = HowToChangeFPS::ApplicationTargetFrameRate;
    int targetFrameRate = 30;
};

}  // namespace VelmarTools::DebugTools
