#pragma once

#include "game/Prelude.h"
#include "toolkit/skins/CharacterSkinSetter.h"

// Each keeps its `skin` dressed in the active skin of one kind.
namespace Sewing {

class LineSkinSetter : public DiZador::CharacterSkinSetter {
protected:
    Object* controller() const override;
};

class HandSkinSetter : public DiZador::CharacterSkinSetter {
protected:
    Object* controller() const override;
};

class BackgroundSkinSetter : public DiZador::CharacterSkinSetter {
protected:
    Object* controller() const override;
};

}  // namespace Sewing
