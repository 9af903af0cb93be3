#include "sewing/toy/HoleNumberLabel.h"

#include "engine/render/WorldText.h"

namespace Sewing {

void HoleNumberLabel::SetNumber(int number) {
    _numberText->text = std::to_string(number);
}

void HoleNumberLabel::SetActive(bool active) {
    _numberText->node().setLocalScale(0.7f);
    _numberText->paint.color = active ? _activeColor : _inactiveColor;
}

}  // namespace Sewing
