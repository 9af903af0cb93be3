#pragma once

#include "engine/ui/Selectable.h"

namespace Engine {

/// A value from left to right. `fill` and `handle` are optional; each travels across its parent.
class Slider : public Selectable, public DragHandler {
public:
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Raised by every change, also one from code.
    Event<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0 at the left end, 1 at the right.
    float normalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    bool dragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    void UpdateParts();

    float value_ = 0;
};

}  // namespace Engine
