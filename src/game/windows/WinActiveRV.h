#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace Brova {

/// One segment of the multiplier bar.
class WinMultiplierRect : public Component {
public:
    Ref<Image> _image;
    Ref<Label> _multiplierText;
    Engine::Color _color;
    Engine::Color _activeColor;  ///< Of the label, under the arrow.

    int Multiplier() const { return _multiplier; }
    void setMultiplier(int multiplier);
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _image->color = color; }

    void Activate(bool active);
    void Spark();
    /// Only x counts. Both are in world units.
    bool IsPointInside(Vec3 position, float tolerance = 0) const;

private:
    int _multiplier = 0;
};

/// A bar of multipliers with an arrow that swings across it until the button goes down.
class WinActiveRV : public Component {
public:
    Ref<RectTransform> _arrow;
    Ref<RectTransform> _arrowBounds;  ///< As wide as the arrow's travel.
    Ref<Button> _button;
    float _loopSpeed = 0.75f;  ///< Sweeps a second.
    bool active = false;       ///< The arrow moves.

    Event<int> MultiplierClicked;
    Event<int> MultiplierChanged;

    int Multiplier() const { return _multiplier; }
    int GetMultiplier() const { return _multiplier; }
    void setMultiplier(int multiplier);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void MoveArrow();
    void OnButtonDown();
    WinMultiplierRect* rectUnderArrow() const;

    std::vector<Ref<WinMultiplierRect>> _rects;
    Ref<WinMultiplierRect> _lastRect;
    float _arrowProgress = 0;
    float elapsedTime = 0;
    int _multiplier = 0;
};

}  // namespace Brova
