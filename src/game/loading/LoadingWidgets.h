#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace Brova {

/// Fills and empties the round image of its node, so that it seems to chase itself.
class LoadingIcon : public Component {
public:
    Ref<Image> image;
    float fillValue = 0;

protected:
    void OnCreate() override { image = node().Find<Image>(); }
    void OnFrame() override;

private:
    float lastFillValue = 0;
};

/// A curtain over the whole screen.
class MainFaider : public Component {
public:
    Ref<Image> _image;
    Color _startColor{1, 1, 1, 1};
    bool visible = false;

    void Show();
    /// Also hides the loading text.
    void Hide();
};

/// A place for start-up messages. It is switched off: they are dropped.
class LoaderDebugPanel : public Component {
public:
    static inline Ref<LoaderDebugPanel> instance;

    Ref<Label> label;

    void AddToLog(const std::string& /*text*/) {}

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace Brova
