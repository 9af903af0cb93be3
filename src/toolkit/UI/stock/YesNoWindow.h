#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Label.h"
#include "toolkit/UI/windows/Window.h"

namespace VelmarTools::UI {

class YesNoWindow : public Window {
public:
    Ref<Label> question;
    /// The answer to the latest question.
    bool yes = false;

    /// Answers at the end of the frame in which the window is hidden. A question that is dismissed,
    /// replaced by another or destroyed with its window answers No.
    static Task<bool> Show(std::string question, Ref<YesNoWindow> prefab = nullptr);

    void OnYesPressed() { Answer(true); }
    void OnNoPressed() { Answer(false); }

private:
    void Answer(bool answer);

    // Each asker holds its own, as the next question may come before it has looked.
    std::shared_ptr<std::optional<bool>> awaited_;
};

}  // namespace VelmarTools::UI
