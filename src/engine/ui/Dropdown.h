#pragma once

#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A choice of one text from a list that opens over everything else.
class Dropdown : public Selectable {
public:
    /// Shows the chosen option; the list is lettered like it.
    Ref<Label> caption;
    Color listColor{1, 1, 1, 1};
    Color chosenColor{0.8f, 0.9f, 1, 1};
    int maxShownOptions = 8;  // More of them scroll.
    /// Raised by every change of `value`, also one from code.
    Event<int> onValueChanged;

    /// Makes a drop-down with its caption, on a plain white image.
    static Dropdown& Create(Node& parent, std::string name, Vec2 size);

    const std::vector<std::string>& options() const { return options_; }
    /// Keeps `value` within the new options, and raises nothing.
    void setOptions(std::vector<std::string> options);

    /// An index of `options`; 0 when there are none.
    int value() const { return value_; }
    void setValue(int index);
    void SetValueWithoutNotify(int index);

    bool isOpen() const { return static_cast<bool>(popup_); }
    void Open();
    void Close();

    void Draw(Batcher& batcher, const Color& tint) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void AddOptionRow(Node& list, int index, Vec2 size);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Node> popup_;
};

}  // namespace Engine
