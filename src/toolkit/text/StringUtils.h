#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Texts are UTF-8; lengths, positions and distances count UTF-16 units.
namespace VelmarTools::StringUtils {

inline bool IsNullOrEmpty(std::string_view str) {
    return str.empty();
}
inline bool IsNullOrEmpty(const char* str) {
    return str == nullptr || *str == '\0';
}
std::string ToPrintable(std::string_view str, std::string_view whenNullOrEmpty);
int LengthSafe(std::string_view s);
std::string If(std::string_view str, bool condition);
/// The zero character outside the text.
char16_t GetCharSafe(std::string_view text, int ind);
/// Throws `std::out_of_range` for a negative length. Half of a cut surrogate pair is dropped.
std::string ClampLength(std::string_view str, int maxChars);
std::string WithMaxLength(std::string_view s, int maxLength);

/// These three know all of Unicode's basic plane; the counts below know ASCII only.
bool IsLetter(char16_t ch);
bool IsDigit(char16_t ch);
bool IsLetterOrDigit(char16_t ch);
int DigitsCount(std::string_view s);
int LowerCaseLettersCount(std::string_view s);
bool HasDigits(std::string_view s);
std::string RemoveDigits(std::string_view s);

/// Overlapping occurrences count: "aaaa" holds "aa" three times.
int Count(std::string_view s, std::string_view str);
std::string Repeat(std::string_view s, int count);
/// The one shared builder, emptied. Take its text out before anybody else asks for it.
std::string& InitStringBuilder();

std::string FirstLine(std::string_view s);
/// Empty at a line feed; throws `std::out_of_range` outside the text.
std::string GetLineWithCharInd(std::string_view s, int characterInd);
std::optional<std::string> GetLineWith(std::string_view s, std::string_view text);
/// Replaces every whole line that equals the first line holding `text`. Throws
/// `std::invalid_argument` when there is no such line or it is empty.
std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            std::string_view replacingLine);
std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replaceLine);
std::string WithLineEndings(std::string_view text, std::string_view lineEndings);
std::string ToCrLf(std::string_view text);
std::string ToLf(std::string_view text);

/// Takes "," as well as "." for the decimal point; "(5)" and "5-" are negative. `val` is 0 when
/// the text is no finite number.
bool TryParse(std::string_view str, float& val);
bool TryParse(std::string_view str, double& val);
/// Throws `std::invalid_argument` when a compared part is not an integer.
bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion);
int LevenshteinDistance(std::string_view s, std::string_view t);

/// Expands escapes such as "0x1F600"; one that names no character stays as it is.
std::string WithUTF32Support(std::string_view str);

void CopyToClipboard(const std::string& text);
/// Nothing when the clipboard holds no text.
std::optional<std::string> PasteFromClipboard();

/// The order of sorted texts on every device: ASCII case is ignored, then lower case comes first.
/// Negative, zero or positive.
int CompareTexts(std::string_view a, std::string_view b);

}  // namespace VelmarTools::StringUtils
