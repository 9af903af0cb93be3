/*
 * Builds the text of a mail from a message. ComposeMail sets out the headers and hands the subject
 * and the body to two encoders, which share the escape "=XX" but fold lines differently. The
 * addresses are not encoded, so callers run IsMailAddress on them first.
 */
#include "platform/mail/MailText.h"

#include <fmt/chrono.h>
#include <algorithm>

#include "engine/core/Calendar.h"

namespace Platform {
namespace {

bool IsGraphic(char c) {
    // Leaves out the blank, control characters, DEL and every byte of a character beyond ASCII.
    return c > ' ' && c <= '~';
}

std::string Escaped(char c) {
    // Where char is signed, a byte such as 0xC3 would be negative; the cast makes it "=C3".
    return fmt::format("={:02X}", static_cast<unsigned char>(c));
}

/// Encoded words (RFC 2047), one to a line.
std::string EncodeSubject(std::string_view subject) {
    // A word of 39 can still take a four-byte character as 12 more, which makes 51, or 63 with the
    // 12 of the wrapping. An encoded word may have 75.
    constexpr std::size_t fullWord = 40;  // Leaves room for the longest character.
    std::string header;
    std::string word;
    const auto endWord = [&] {
        // The blank follows the colon of "Subject:" at first, and later marks the line as a
        // continuation of the header.
        header += fmt::format("{} =?UTF-8?Q?{}?=", header.empty() ? "" : "\r\n", word);
        word.clear();
    };
    for (const char c : subject) {
        // UTF-8 continuation bytes have the form 10xxxxxx. A word ends only before another kind of
        // byte, so no character is split between two words.
        const bool startsCharacter = (c & 0xC0) != 0x80;
        if (word.size() >= fullWord && startsCharacter) endWord();
        // An underscore stands for a blank here, so a real one has to be escaped below.
        if (c == ' ' || c == '\r' || c == '\n') {
            word += '_';
        } else if (IsGraphic(c) && c != '=' && c != '?' && c != '_') {
            word += c;
        } else {
            word += Escaped(c);
        }
    }
    if (!word.empty()) endWord();
    return header;
}

/// Quoted-printable (RFC 2045). A save is one line, far longer than a server takes.
std::string EncodeBody(std::string_view body) {
    // A line of 71 can still grow by an escape to 74, and the "=" of a soft break makes 75, within
    // the limit of 76.
    constexpr std::size_t fullLine = 72;
    constexpr std::string_view softBreak = "=\r\n";
    std::string text;
    std::size_t lineStart = 0;
    const auto endLine = [&](std::string_view ending) {
        text += ending;
        lineStart = text.size();
    };
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '\n') {
            endLine("\r\n");
            continue;
        }
        // Comes after the test for a line break, so that a full line which ends anyway gets no
        // soft break as well.
        if (text.size() - lineStart >= fullLine) endLine(softBreak);
        // Blanks at the end of a line may be lost on the way, so one before a line break becomes
        // "=20". One at the very end of the body can stay, since the closing "=" follows it.
        const bool innerBlank = c == ' ' && !body.substr(i + 1).starts_with('\n');
        if (innerBlank || (IsGraphic(c) && c != '=')) {
            text += c;
        } else {
            text += Escaped(c);
        }
    }
    // Ends the text with a line break that the reader's decoder takes out again. An empty body, or
    // one that ends in a line break, needs none.
    if (text.size() > lineStart) endLine(softBreak);
    return text;
}

}  // namespace

bool IsMailAddress(std::string_view text) {
    // Empty text fails here, as it has no "@".
    return std::ranges::count(text, '@') == 1 && !text.starts_with('@') && !text.ends_with('@') &&
           std::ranges::all_of(text, IsGraphic) && text.find_first_of("<>(),;:\\\"") == text.npos;
}

std::string ComposeMail(const MailMessage& message) {
    const std::time_t now =
        std::chrono::floor<std::chrono::seconds>(Calendar::utcNow()).time_since_epoch().count();
    // "Subject:" has no blank of its own because EncodeSubject supplies it. The empty line ends
    // the headers.
    return fmt::format(
        "Date: {:%a, %d %b %Y %H:%M:%S} +0000\r\n"
        "From: <{}>\r\n"
        "To: <{}>\r\n"
        "Subject:{}\r\n"
        "MIME-Version: 1.0\r\n"
        "Content-Type: text/plain; charset=UTF-8\r\n"
        "Content-Transfer-Encoding: quoted-printable\r\n"
        "\r\n{}",
        fmt::gmtime(now), message.from, message.to, EncodeSubject(message.subject),
        EncodeBody(message.body));
}

}  // namespace Platform
