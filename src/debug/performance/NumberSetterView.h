#pragma once

#include <string_view>

#include "debug/items/Bindings.h"

namespace VelmarTools::DebugTools {

/// A whole number shown as "<caption> = <value>", and a field with a button that sets it.
class NumberSetterView : public Component {
public:
    Ref<Label> curr;
    Ref<TextField> input;
    Ref<Button> set;

protected:
    void OnCreate() override;
    void OnEnable() override { Show(); }

    virtual std::string_view caption() const = 0;
    /// What the log calls the value as it changes.
    virtual std::string_view logName() const = 0;
    virtual int value() const = 0;
    virtual void setValue(int value) = 0;

private:
    void Show();
    void OnSetPressed();
};

}  // namespace VelmarTools::DebugTools
