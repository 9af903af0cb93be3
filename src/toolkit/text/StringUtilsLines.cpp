/*
 * Finds, replaces and re-terminates lines. Lines are split at line feeds, and carriage returns are
 * treated as trimmings at a line's edges. The replacing functions look up the wanted line first
 * and then walk the whole text, rebuilding it piece by piece.
 */
#include <stdexcept>

#include "toolkit/text/StringUtils.h"
#include "toolkit/text/Utf16.h"

namespace VelmarTools::StringUtils {
namespace {

/// Calls `visit(line, isLast)` for the pieces between line feeds, carriage returns included.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    for (auto feed = text.find('\n'); feed != std::string_view::npos; feed = text.find('\n')) {
        visit(text.substr(0, feed), false);
        text.remove_prefix(feed + 1);
    }
    // Also runs for an empty rest: "a\n" gives "a" and then an empty last line, so callers that
    // add a feed after all but the last piece keep the final one.
    visit(text, true);
}

template <class View>
View WithoutTrailingReturns(View line) {
    while (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

template <class View>
View WithoutReturns(View line) {
    while (line.starts_with('\r')) line.remove_prefix(1);
    return WithoutTrailingReturns(line);
}

template <class View>
View LineAt(View text, std::size_t position) {
    if (position >= text.size()) throw std::out_of_range("The position lies outside the text");
    // Otherwise rfind would stop at this very feed and the following line would be returned.
    if (text[position] == '\n') return {};
    const std::size_t feedBefore = text.rfind('\n', position);
    if (feedBefore != View::npos) text.remove_prefix(feedBefore + 1);
    return WithoutReturns(text.substr(0, text.find('\n')));
}

}  // namespace

std::string FirstLine(std::string_view s) {
    return std::string(s.substr(0, s.find('\n')));
}

std::string GetLineWithCharInd(std::string_view s, int characterInd) {
    const std::u16string units = ToUtf16(s);
    // A negative index becomes a huge unsigned one, which LineAt's range check turns into the
    // exception.
    return ToUtf8(LineAt<std::u16string_view>(units, static_cast<std::size_t>(characterInd)));
}

std::optional<std::string> GetLineWith(std::string_view s, std::string_view text) {
    const std::size_t position = s.find(text);
    // Covers both a failed search and an empty `text` in an empty `s`, where find returns 0 and
    // LineAt would throw.
    if (position >= s.size()) return std::nullopt;
    return std::string(LineAt(s, position));
}

std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            std::string_view replacingLine) {
    return ReplaceLineWith(s, text, [&](const std::string&) { return std::string(replacingLine); });
}

std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replaceLine) {
    const std::string wanted = GetLineWith(s, text).value_or("");
    // An empty wanted line must not go on, since it would match every blank line of the text.
    if (wanted.empty()) throw std::invalid_argument("No line holds " + std::string(text));
    const std::string replacement = replaceLine(wanted);

    std::string result;
    ForEachLine(s, [&](std::string_view line, bool isLast) {
        std::string piece(line);
        if (WithoutReturns(line) == wanted) {
            // Replaces only the part between the carriage returns, so the line keeps its own
            // ending: replacing "a" by "x" in "a\r\nb\na" gives "x\r\nb\nx".
            piece.replace(piece.find(wanted), wanted.size(), replacement);
        }
        result += piece;
        if (!isLast) result += '\n';
    });
    return result;
}

std::string WithLineEndings(std::string_view text, std::string_view lineEndings) {
    std::string result;
    ForEachLine(text, [&](std::string_view line, bool isLast) {
        // Old returns go first, or "\r\n" input would come out as "\r\r\n". Returns inside a line
        // stay.
        result += WithoutTrailingReturns(line);
        if (!isLast) result += lineEndings;
    });
    return result;
}

std::string ToCrLf(std::string_view text) {
    return WithLineEndings(text, "\r\n");
}

std::string ToLf(std::string_view text) {
    std::string result(text);
    // Unlike WithLineEndings, this drops carriage returns in the middle of a line as well.
    std::erase(result, '\r');
    return result;
}

}  // namespace VelmarTools::StringUtils
