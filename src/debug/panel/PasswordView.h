#pragma once

#include <functional>
#include <string>
#include <vector>

#include "debug/Prelude.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Label;
}  // namespace Engine

namespace VelmarTools::DebugTools {

/// The PIN pad. It answers as soon as it has as many digits as the PIN.
class PasswordView : public Component {
public:
    std::vector<Ref<Button>> digitButtons;  ///< From 0 to 9.
    Ref<Label> progress;                    ///< A mark for each digit typed; may be empty.

    /// Empty when none is set, and nothing matches then.
    static std::string password();

    void Show(std::function<void(bool correct)> callback);
    void OnDigitPressed(int digit);

protected:
    void OnCreate() override;

private:
    void SetEntered(std::string digits);
    void OnFinished(bool success);

    std::function<void(bool)> onResponse;
    std::string enteredPassword;
};

}  // namespace VelmarTools::DebugTools
