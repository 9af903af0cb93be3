/*
 * Shows a subclass's number and writes typed input back through `setValue`, then reads `value`
 * again, so that the label shows what was really kept.
 */
#include "debug/performance/NumberSetterView.h"

#include "engine/core/Log.h"
#include "engine/ui/Ui.h"

namespace VelmarTools::DebugTools {

void NumberSetterView::OnCreate() {
    set->onClick.Subscribe(*this, &NumberSetterView::OnSetPressed);
    Show();
}

void NumberSetterView::Show() {
    curr->setText(fmt::format("{0} = {1}", caption(), value()));
}

void NumberSetterView::OnSetPressed() {
    const auto number = ParseNumber<int>(input->text());
    // Input that does not parse leaves the value alone.
    if (!number) return;
    Log::Info("change {0} from {1} to {2}", logName(), value(), *number);
    setValue(*number);
    Show();
}

}  // namespace VelmarTools::DebugTools
