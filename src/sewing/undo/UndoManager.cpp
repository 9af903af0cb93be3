/*
 * Counts free undos under two policies, of which the base one starts over when the count drops
 * below zero while the per-level one lets it run negative, and takes payment through the money
 * controller.
 */
#include "sewing/undo/UndoManager.h"

#include "game/BrovaRoot.h"
#include "game/GameConfig.h"
#include "game/money/BrovaMoneyController.h"
#include "sewing/undo/BrovaUndoButton.h"

namespace Sewing {

bool UndoManager::CanBuyUndo() const {
    return BrovaRoot::instance->money->amount() >= GameConfig::instance->undoPrice;
}

void UndoManager::BuyUndo() {
    BrovaRoot::instance->money->PayMoney(GameConfig::instance->undoPrice);
}

void UndoManager::Init() {
    instance = this;
    ResetUndos();
    UpdateUndoView();
}

void UndoManager::UpdateUndoView() {
    if (BrovaUndoButton::instance) BrovaUndoButton::instance->UpdateView();
}

void UndoManager::UndoStep() {
    if (!HasSteps()) return;
    setUndosCount(UndosCount() - 1);
    // With two free undos the count runs 2, 1, 0; the third undo takes it to -1 and so back to 2.
    if (UndosCount() < 0) ResetUndos();
}

int UndoManager_3UndoPerLevel::maxUndos() const {
    return GameConfig::instance->undoPerLevelCount;
}

int UndoManager_3UndoPerLevel::undosForAds() const {
    return GameConfig::instance->undoForRvCount;
}

void UndoManager_3UndoPerLevel::AdWatched() {
    // Replaces the count instead of adding to it, so a count below zero is forgotten.
    setUndosCount(undosForAds());
    UpdateUndoView();
}

void UndoManager_3UndoPerLevel::UndoStep() {
    if (HasSteps()) setUndosCount(UndosCount() - 1);
}

}  // namespace Sewing
