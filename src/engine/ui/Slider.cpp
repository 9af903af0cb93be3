/*
 * Keeps a number within its limits and shows it through the anchors of the fill and the handle. A
 * press or drag becomes a share of the track, then a value, which is rounded, clamped and drawn
 * before listeners hear of it.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace Engine {

void Slider::setValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    if (wholeNumbers) value = std::nearbyint(value);
    // A NaN ends as minValue, because fmax returns its other operand.
    value_ = std::fmin(std::fmax(value, minValue), maxValue);
    UpdateParts();
}

float Slider::normalizedValue() const {
    return InverseLerp(minValue, maxValue, value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Ref<RectTransform>& part = handle ? handle : fill;
    const RectTransform& track = part && part->parentRect() ? *part->parentRect() : rectTransform();
    const Rect area = track.rect();
    // On a track from -100 to 100, a pointer at 50 gives 0.75, which is 7.5 for limits of 0 and
    // 10.
    const float share = InverseLerp(area.x, area.max().x, track.ScreenToLocal(event.position).x);
    setValue(Lerp(minValue, maxValue, share));
}

void Slider::OnEnable() {
    UpdateParts();
}

void Slider::OnFirstFrame() {
    // Applies rounding and limits again, as they may have been set after the value.
    SetValueWithoutNotify(value_);
}

void Slider::UpdateParts() {
    const float share = normalizedValue();
    if (fill) fill->setAnchors({0, fill->anchorMin().y}, {share, fill->anchorMax().y});
    if (handle) handle->setAnchors({share, handle->anchorMin().y}, {share, handle->anchorMax().y});
}

}  // namespace Engine
