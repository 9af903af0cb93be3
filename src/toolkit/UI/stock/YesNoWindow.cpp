/*
 * Asks a question and suspends the caller until it is answered, replaced or dismissed. Caller and
 * window share a slot for the answer.
 */
#include "toolkit/UI/stock/YesNoWindow.h"

#include "toolkit/scene/SafeSetters.h"

namespace VelmarTools::UI {

Task<bool> YesNoWindow::Show(std::string question, Ref<YesNoWindow> prefab) {
    const Ref window = Windows::Get<YesNoWindow>(prefab, false);
    const auto answer = std::make_shared<std::optional<bool>>();
    // The window stays visible for the new question, so only a filled slot can end the earlier
    // asker's wait.
    if (const auto replaced = std::exchange(window->awaited_, answer)) *replaced = false;
    window->yes = false;
    Utils::SetTextSafe(window->question, std::move(question));
    window->setShown(true);

    while (!answer->has_value() && window && window->shown()) co_await EndOfFrame();
    co_return answer->value_or(false);
}

void YesNoWindow::Answer(bool answer) {
    yes = answer;
    // Filled before hiding, so the waiting loop cannot mistake a press for a dismissal.
    if (const auto awaited = std::exchange(awaited_, nullptr)) *awaited = answer;
    setShown(false);
}

}  // namespace VelmarTools::UI
