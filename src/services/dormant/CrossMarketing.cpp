/*
 * Turns comma-separated text into app records and matching show flags, appended to two vectors the
 * caller owns. ImportCSV cuts the text into lines, checks the first against the expected header,
 * splits each further line into cells and converts these by position. A row reaches the vectors
 * only after its last cell has converted, so both grow by the same ids in the same order.
 */
#include "services/dormant/CrossMarketing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <span>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "toolkit/collections/PrintCollection.h"

namespace VelmarTools::CrossMarketingFileProcessor {
namespace {

// The result starts with one empty part, so it is never empty itself: "" gives one empty part and
// "a,,b" gives "a", "" and "b". ImportCSV relies on this when it reads the front line.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string_view Trimmed(std::string_view cell) {
    constexpr std::string_view blanks = " \t\r";
    // In an all-blank cell the search gives npos, which min cuts to the size that remove_prefix
    // allows. The next search gives npos too, and npos + 1 wraps to 0, so the result is empty.
    cell.remove_prefix(std::min(cell.find_first_not_of(blanks), cell.size()));
    return cell.substr(0, cell.find_last_not_of(blanks) + 1);
}

int ParseInt(const std::string& cell) {
    const std::string_view digits = Trimmed(cell);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character that is no digit without an error, so "12x" would
    // pass as 12 but for the test of the end.
    if (error == std::errc() && end == digits.data() + digits.size()) return value;
    throw std::invalid_argument('"' + cell + "\" is not an integer");
}

bool ParseBool(const std::string& cell) {
    const auto reads = [&](std::string_view word) {
        return std::ranges::equal(Trimmed(cell), word, {},
                                  [](unsigned char c) { return std::tolower(c); });
    };
    if (reads("true") || reads("false")) return reads("true");
    throw std::invalid_argument('"' + cell + "\" is neither true nor false");
}

std::shared_ptr<Sprite> FindIcon(const std::string& namePart) {
    constexpr std::string_view ending = ".sprite.json";
    for (std::string path : Resources::List("Icons", '*' + std::string(ending))) {
        path.resize(path.size() - ending.size());
        // Only the file name is searched, from after the last slash. In a path without one, npos +
        // 1 wraps to 0 and the whole path is searched. The first match wins.
        if (path.find(namePart, path.rfind('/') + 1) != path.npos) return TryLoadSprite(path);
    }
    return nullptr;
}

std::string OrUnknown(const std::string& id) {
    return id.empty() ? CrossMarketingAppData::unknownId : id;
}

}  // namespace

std::string columnsLine() {
    return Utils::PrintCollection(columnNames, ",");
}

bool ImportCSV(std::string_view text, std::vector<CrossMarketingAppData>& apps,
               std::vector<CrossMarketingShowFlag>& flags) {
    const std::vector<std::string> lines = Split(text, '\n');
    if (lines.front() != columnsLine()) return false;
    for (const std::string& line : std::span(lines).subspan(1)) {
        if (line.empty()) continue;
        const std::vector<std::string> cells = SplitCSVLine(line);
        if (cells.size() != columnNames.size()) return false;

        CrossMarketingAppData app;
        app.id = ParseInt(cells[0]);
        app.appName = cells[1];
        app.appleID = OrUnknown(cells[2]);
        app.androidPackageId = OrUnknown(cells[3]);
        app.icon = FindIcon(cells[4]);
        app.showIOS = ParseBool(cells[5]);
        app.showAndroid = ParseBool(cells[6]);
        flags.push_back({app.id, true});
        apps.push_back(std::move(app));
    }
    return true;
}

std::vector<std::string> SplitCSVLine(std::string_view line) {
    std::vector<std::string> cells = Split(line, ',');
    // Splitting has cut quoted cells at their commas; this joins them again. From 1,"a,b",c come
    // four parts, and at index 1 the part "a takes in b" to make three. Working from the back, an
    // erase only shifts cells already handled. A quote that never closes takes in the rest of the
    // line.
    for (std::size_t i = cells.size(); i-- > 0;) {
        while (cells[i].starts_with('"') && !cells[i].ends_with('"') && i + 1 < cells.size()) {
            cells[i] += ',' + cells[i + 1];
            cells.erase(cells.begin() + std::ptrdiff_t(i) + 1);
        }
    }
    return cells;
}

}  // namespace VelmarTools::CrossMarketingFileProcessor
