#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "toolkit/settings/SettingsScriptable.h"

// The list of the studio's other games. This game shows none of them.

namespace Engine {
class Button;
class Image;
class Label;
struct Sprite;
}  // namespace Engine

namespace VelmarTools {

struct CrossMarketingAppData {
    static constexpr const char* unknownId = "???????";

    int id = -1;
    std::string appName;
    std::string noId;
    std::string appleID = unknownId;
    std::string androidPackageId = unknownId;
    std::shared_ptr<Sprite> icon;
    bool showIOS = true;
    bool showAndroid = true;
};

struct CrossMarketingConfig {
    std::vector<CrossMarketingAppData> data;
};

struct CrossMarketingShowFlag {
    int id = -1;
    bool show = false;
};

struct CrossMarketingShowSettings : SettingsScriptable<CrossMarketingShowSettings> {
    std::vector<CrossMarketingShowFlag> data;
};

class CrossMarketingView : public Component {
public:
    Ref<Button> button;
    Ref<Label> header;
    Ref<Image> image;
};

namespace CrossMarketingFileProcessor {

inline constexpr std::array<std::string_view, 7> columnNames{
    "Index", "AppName", "Apple ID", "Google ID", "Icon Name", "Show IOS", "Show Android"};
std::string columnsLine();

/// Appends a spreadsheet's rows. False at a wrong header or at a row of the wrong length, and
/// `std::invalid_argument` at a cell that does not parse; the rows before it stay.
bool ImportCSV(std::string_view text, std::vector<CrossMarketingAppData>& apps,
               std::vector<CrossMarketingShowFlag>& flags);
/// A quoted cell keeps its commas, and its quotes.
std::vector<std::string> SplitCSVLine(std::string_view line);

}  // namespace CrossMarketingFileProcessor
}  // namespace VelmarTools
