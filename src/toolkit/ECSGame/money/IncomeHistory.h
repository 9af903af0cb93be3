#pragma once

#include <deque>

namespace VelmarTools::ECSGame {

struct RegularIncomeHistoryItem {
    float time = 0;  ///< Game time of the earning.
    double amount = 0;
};

/// The regular earnings of the last `length` seconds, oldest first.
class IncomeHistory {
public:
    /// Starts over, with `amount` spread over the past in `count` even earnings.
    void Seed(double amount, int count, float now, float length);
    void Add(double amount, float now, float length);
    void Trim(float now, float length);
    /// The newer an earning, the more it weighs.
    double EstimatePerMinute(float now, float length) const;

    const std::deque<RegularIncomeHistoryItem>& items() const { return items_; }

private:
    std::deque<RegularIncomeHistoryItem> items_;
};

}  // namespace VelmarTools::ECSGame
