/*
 * Formats amounts, money, percentages and durations for display. Amounts are scaled and rounded,
 * then printed with up to 15 significant digits, which hides binary noise and drops trailing
 * zeros; large ones get a suffix that stands for a power of 1000. Durations are split once by
 * `SplitTime`, and both time texts are built from its parts.
 */
#include "toolkit/numbers/NumberTexts.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "toolkit/numbers/MathUtils.h"

namespace VelmarTools::Utils {
namespace {

/// Entry k stands for 1000^(k + 1).
constexpr std::array<std::string_view, 16> suffixes{"K",  "M",    "B",    "T",   "aa", "ab",
                                                    "ac", "ad",   "ae",   "af",  "ag", "ai",
                                                    "ak", "MTTT", "BTTT", "TTTT"};

std::string PlainText(double value) {
    return fmt::format("{:.15g}", value == 0 ? 0.0 : value);  // Never "-0".
}

/// Takes the whole units out of `seconds`.
int TakeUnits(float& seconds, float unit) {
    // Truncation goes towards zero, so -90 seconds gives -1 minute and leaves -30.
    const int count = TruncateToInt(seconds / unit);
    seconds -= static_cast<float>(count) * unit;
    return count;
}

}  // namespace

std::string ToString(double amount, int decimalPlaces) {
    if (!Between(decimalPlaces, 0, 15)) {
        throw std::invalid_argument("A number is shown with 0 to 15 decimals");
    }
    // From here on a double has no fraction to round, and scaling it could overflow.
    if (std::abs(amount) >= 1e16) return PlainText(amount);
    const double scale = PowerInt(10.0, decimalPlaces);
    return PlainText(std::nearbyint(amount * scale) / scale);
}

std::string ToStringWithSuffixes(double value) {
    if (!IsSane(value)) return PlainText(value);
    if (value < 10000) {
        // Every finite negative number comes this way, and a double below the float range can't be
        // converted, so it is raised first.
        const double lowest = std::numeric_limits<float>::lowest();
        return fmt::to_string(RoundToInt(static_cast<float>(std::max(value, lowest))));
    }
    // For 123456 the exponent is 5 and the group 1, so one decimal is kept: "123.5K". The value is
    // at least 10000 here, so the group is never 0.
    const int exponent = TruncateToInt(std::log10(value));
    const int group = exponent / 3;
    if (group > std::ssize(suffixes)) return PlainText(value);
    return ToString(value / std::pow(10.0, 3 * group), 3 - exponent % 3)
        .append(suffixes[group - 1]);
}

std::string ToShownMoney(double amount, bool dollarSign) {
    return (dollarSign ? "$" : "") + ToStringWithSuffixes(amount);
}

std::string ToShownPercents(float coef) {
    return fmt::format("{}%", TruncateToInt(coef * 100));
}

std::string ToShownPercents(double coef) {
    return fmt::format("{}%", TruncateToInt(coef * 100));
}

TimeParts SplitTime(float seconds) {
    // Designated initialisers run in order, and each call takes its units out of `seconds` for the
    // next: 3661 gives 1 hour, 1 minute and 1 second.
    return {.years = TakeUnits(seconds, 31536000),
            .months = TakeUnits(seconds, 2592000),
            .days = TakeUnits(seconds, 86400),
            .hours = TakeUnits(seconds, 3600),
            .minutes = TakeUnits(seconds, 60),
            .seconds = TruncateToInt(seconds)};
}

std::string ToShownTime(float seconds) {
    struct Unit {
        int count;
        char letter;
    };
    const auto join = [](std::initializer_list<Unit> units) {
        std::string text;
        for (const Unit& unit : units) {
            // A zero ends the text even when smaller units remain: 3605 seconds is "1 h".
            if (unit.count == 0) break;
            text += fmt::format("{}{} {}", text.empty() ? "" : " ", unit.count, unit.letter);
        }
        return text;
    };
    const TimeParts t = SplitTime(seconds);
    if (t.years != 0) return join({{t.years, 'y'}, {t.months, 'm'}, {t.days, 'd'}});
    if (t.months != 0) return join({{t.months, 'm'}, {t.days, 'd'}});
    if (t.days != 0) return join({{t.days, 'd'}, {t.hours, 'h'}});
    if (t.hours != 0) return join({{t.hours, 'h'}, {t.minutes, 'm'}, {t.seconds, 's'}});
    if (t.minutes != 0) return join({{t.minutes, 'm'}, {t.seconds, 's'}});
    return fmt::format("{} s", t.seconds);
}

std::string ToShownTimeShort(float seconds) {
    const TimeParts t = SplitTime(seconds);
    const std::array parts{t.years, t.months, t.days, t.hours, t.minutes, t.seconds};
    // The search stops at the minutes, so they are shown even when zero: 5 seconds is "0:5".
    const auto* minutes = parts.end() - 2;
    const auto* first = std::find_if(parts.begin(), minutes, [](int part) { return part != 0; });
    return fmt::to_string(fmt::join(first, parts.end(), ":"));
}

}  // namespace VelmarTools::Utils
