#pragma once

namespace Brova::Content {

/// Gives the toolkit the templates of its own windows, in the game's look. "MessageWindow",
/// "YesNoWindow" and "GDPRWindow" are built when `Templates::Load` first asks for them.
void InstallStockWindows();

}  // namespace Brova::Content
