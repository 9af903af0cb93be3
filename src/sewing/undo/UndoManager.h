#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "sewing/undo/UndoType.h"

namespace Sewing {

/// What an undo costs. The undo history adds one policy to its node, so it lasts for one level.
class UndoManager : public Component {
public:
    enum class AdType { None, Interstitial, Rewarded };

    static inline Ref<UndoManager> instance;

    virtual UndoType Type() const { return UndoType::UNDO_FSeach3Undo; }
    virtual AdType Ad() const { return AdType::None; }

    /// The free undos that are left; paid ones take it below zero.
    virtual int UndosCount() const { return undosCount; }
    virtual void setUndosCount(int count) { undosCount = count; }
    virtual int maxUndos() const { return 2; }
    virtual bool AdToShow() const { return UndosCount() <= 0; }
    virtual bool HasUndos() const { return UndosCount() > 0; }

    /// The number of captures that can be taken back.
    virtual int Steps() const { return steps_; }
    void SetSteps(int count) { steps_ = count; }
    bool HasSteps() const { return Steps() > 0; }

    bool CanBuyUndo() const;
    void BuyUndo();

    virtual void Init();
    virtual void AdWatched() { ResetUndos(); }
    virtual void UpdateUndoView();
    virtual void ResetUndos() { setUndosCount(maxUndos()); }
    /// Counts an undo, before its snapshot is removed.
    virtual void UndoStep();

private:
    int undosCount = 0;
    int steps_ = 0;
};

/// Two undos are free, and the third follows an interstitial.
class UndoManager_FSeach3Undo : public UndoManager {
public:
    AdType Ad() const override { return AdType::Interstitial; }
};

/// A few undos are free; after them each costs coins, and a video brings new free ones.
class UndoManager_3UndoPerLevel : public UndoManager {
public:
    UndoType Type() const override { return UndoType::UNDO_3UndoPerLevel; }
    AdType Ad() const override { return AdType::Rewarded; }
    int maxUndos() const override;
    int undosForAds() const;

    void AdWatched() override;
    void UndoStep() override;
};

}  // namespace Sewing
