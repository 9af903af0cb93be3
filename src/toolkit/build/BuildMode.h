#pragma once

#include "engine/host/App.h"
#include "toolkit/Prelude.h"

namespace VelmarTools {

/// It gates debug behaviour only, never a feature of the game.
using BuildModeType = AppMode;

/// The build supplies the mode, and the engine keeps it: no file can unlock a Release build.
namespace BuildMode {

inline BuildModeType type() {
    return App::mode();
}
inline bool develop() {
    return type() == BuildModeType::Develop;
}
inline bool test() {
    return type() == BuildModeType::Test;
}
inline bool release() {
    return type() == BuildModeType::Release;
}

}  // namespace BuildMode
}  // namespace VelmarTools
