#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"
#include "game/levels/LevelType.h"
#include "toolkit/ECSGame/levels/CoreGameView.h"

namespace Brova {

/// The level's buttons. Unlike the toolkit's view it does not follow the level's state.
class BrovaCoreGameView : public CoreGameView {
public:
    void Show(bool show) { SetShown(show); }

protected:
    void OnFrame() override {}
};

/// The frame around a bonus level. It hides itself when it is created.
class BonusBorders : public BehaviourHasInstance<BonusBorders> {
protected:
    void OnCreate() override;
};

/// Names the bonus level that is being played.
class LevelNameID : public BehaviourHasInstance<LevelNameID> {
public:
    Ref<Image> _icon;
    Ref<Label> _text;

    void SetLevel(LevelType levelType, int index);
};

class DifficultyLabel : public Component {
public:
    std::vector<Ref<Node>> _labels;  ///< By difficulty.

    /// A value outside the list shows none.
    void SetDifficulty(int difficulty);
};

}  // namespace Brova
