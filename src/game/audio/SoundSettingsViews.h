/*
 * Binds two settings toggles straight to the saved sound and music switches; the views keep no
 * copy, so they show what the managers report.
 */
#pragma once

#include "game/audio/BrovaMusicManager.h"
#include "game/audio/BrovaSoundManager.h"
#include "toolkit/UI/widgets/ToggleView.h"

namespace Brova {

class BrovaSoundSettingsView : public ToggleView {
public:
    bool value() const override { return BrovaSoundManager::on(); }
    void setValue(bool value) override { BrovaSoundManager::setOn(value); }
};

class BrovaMusicSettingsView : public ToggleView {
public:
    bool value() const override { return BrovaMusicManager::on(); }
    void setValue(bool value) override { BrovaMusicManager::setOn(value); }
};

}  // namespace Brova
