#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Sewing {

/// A highlight that sweeps across a button. Its node is active while it plays.
class UISpark : public Component {
public:
    Ref<Node> _moveParent;  ///< Travels along its own right axis.
    float _distance = 200;
    float _duration = 1;
    float _delay = 5;  ///< Seconds from one sweep to the next, with `_loop`.
    bool _loop = false;

    void Play();
    void Stop() { node().SetActive(false); }
    void PlayLooped() {}
    /// Sweeps every `_delay` seconds, for ever.
    Task<> PlayRoutine();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Sweep();

    Vec3 _startPosition{0};
    float elapsed = 0;
};

}  // namespace Sewing
