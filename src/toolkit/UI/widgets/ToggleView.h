#pragma once

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// A button that flips one setting and shows its state. Any of its references may be empty.
class ToggleView : public Component {
public:
    /// Raised after a press, with the value as it reads back.
    Event<bool> onValueChanged;
    Ref<Button> button;
    Ref<Node> onParent;
    Ref<Node> offParent;

    virtual bool value() const = 0;
    virtual void setValue(bool value) = 0;

    void UpdateView();
    virtual void OnTogglePressed();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateView(); }
};

class HapticSettingsView : public ToggleView {
public:
    bool value() const override;
    void setValue(bool value) override;
};

/// 60 or 30 frames a second, until the next start.
class HighFPSSettingsView : public ToggleView {
public:
    bool value() const override;
    void setValue(bool value) override;
};

/// The toolkit has no audio module, so its three audio switches stay off.
class InertToggleView : public ToggleView {
public:
    bool value() const override { return false; }
    void setValue(bool) override {}
};

class AudioSettingsView : public InertToggleView {};
class MusicSettingsView : public InertToggleView {};
class SoundSettingsView : public InertToggleView {};

}  // namespace VelmarTools
