#pragma once

#include <string>

// The same on every device: the separator is "." and halves round to even.
namespace VelmarTools::Utils {

/// Without trailing zeros. Throws `std::invalid_argument` unless `decimalPlaces` is 0 to 15.
std::string ToString(double amount, int decimalPlaces);

/// Whole below 10000, then four digits and a suffix: "9999", "12.34K", "1.5T".
std::string ToStringWithSuffixes(double value);
std::string ToShownMoney(double amount, bool dollarSign = true);

/// Truncated, in the argument's own precision: 0.999 is "99%".
std::string ToShownPercents(float coef);
std::string ToShownPercents(double coef);

/// A year has 365 days and a month 30. A negative duration has negative parts.
struct TimeParts {
    int years = 0;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    bool operator==(const TimeParts&) const = default;
};

TimeParts SplitTime(float seconds);
/// The largest units, up to the first that is zero: "1 h 1 m 1 s", "1 d 1 h", "0 s".
std::string ToShownTime(float seconds);
/// From the largest unit down to the seconds, without leading zeros: "1:5", "1:0:0:0".
std::string ToShownTimeShort(float seconds);

}  // namespace VelmarTools::Utils
