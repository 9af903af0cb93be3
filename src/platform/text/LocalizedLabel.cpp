/*
 * Sets the node's label from its key at creation, as the event tells only of later changes, and
 * again on each change.
 */
#include "platform/text/LocalizedLabel.h"

#include "engine/ui/Label.h"
#include "platform/text/Localization.h"

namespace Platform {

void LocalizedLabel::OnCreate() {
    Localization::current().onLanguageChanged.Subscribe(*this, &LocalizedLabel::Retranslate);
    Retranslate();
}

void LocalizedLabel::Retranslate() {
    node().Get<Label>().setText(Translate(key_));
}

}  // namespace Platform
