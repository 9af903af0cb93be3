/*
 * Moves a highlight from its stored start along an axis and, unless it loops, switches the node
 * off at the end. Play, PlayRoutine and OnFrame go through Sweep, which restarts from
 * `_startPosition`, so repeated sweeps do not drift.
 */
#include "sewing/buttons/UISpark.h"

#include "engine/core/Time.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Sewing {

void UISpark::OnCreate() {
    const auto* rect = _moveParent->Find<RectTransform>();
    _startPosition = rect ? Vec3(rect->anchoredPosition(), 0) : _moveParent->localPosition();
}

void UISpark::Play() {
    node().SetActive(true);
    elapsed = 0;
    Sweep();
}

Task<> UISpark::PlayRoutine() {
    while (true) {
        Sweep();
        // The wait counts from the start of a sweep: with a delay of 5 and a duration of 1, the
        // highlight rests for 4 seconds.
        co_await Seconds(_delay);
    }
}

void UISpark::OnFrame() {
    if (!_loop) return;
    elapsed += Time::deltaTime();
    if (elapsed < _delay) return;
    elapsed = 0;
    Sweep();
}

void UISpark::Sweep() {
    // Under a hidden button it has not been created, and so has no start to return to.
    if (!isCreated()) {
        if (!_loop) Stop();
        return;
    }

    Tweens::Kill(*_moveParent);
    Tween move;
    if (auto* rect = _moveParent->Find<RectTransform>()) {
        rect->setAnchoredPosition(_startPosition);
        const Vec2 end = _startPosition + _moveParent->right() * _distance;
        move = Tweens::AnchoredMove(*rect, end, _duration);
    } else {
        _moveParent->setLocalPosition(_startPosition);
        // The world axis is turned into this node's frame: with both nodes rotated by 90 degrees
        // about z, right is (0, 1, 0) and the direction becomes (1, 0, 0).
        const Vec3 direction = glm::inverse(node().rotation()) * _moveParent->right();
        move = Tweens::LocalMove(*_moveParent, _startPosition + direction * _distance, _duration);
    }
    move.OnComplete(*this, [this] {
        if (!_loop) Stop();
    });
}

}  // namespace Sewing
