/*
 * Keeps a sliding window of earnings and turns it into a rate per minute. Items must stay in time
 * order, because Trim stops at the first one still inside the window.
 */
#include "toolkit/ECSGame/money/IncomeHistory.h"

#include <cmath>

namespace VelmarTools::ECSGame {

void IncomeHistory::Seed(double amount, int count, float now, float length) {
    items_.clear();
    for (int i = 0; i < count; ++i) {
        // Newest first, hence push_front: 3 items over 30 seconds lie at now, now - 10 and now -
        // 20.
        items_.push_front({now - float(i) / float(count) * length, amount / count});
    }
}

void IncomeHistory::Add(double amount, float now, float length) {
    Trim(now, length);
    items_.push_back({now, amount});
}

void IncomeHistory::Trim(float now, float length) {
    while (!items_.empty() && now > items_.front().time + length) items_.pop_front();
}

double IncomeHistory::EstimatePerMinute(float now, float length) const {
    // Weights fall from length to 0 with age, so their mean is half of it. With length 30 and 10
    // earned at ages 0, 10 and 20, the sum is 10 * (30 + 20 + 10) = 600 and the result 600 * 60 /
    // 15 / 30 = 80.
    const float meanWeight = length * 0.5f;
    if (meanWeight == 0) return 0;
    double weighted = 0;
    for (const auto& item : items_)
        weighted += item.amount * (length - std::trunc(now - item.time));
    return weighted * 60 / meanWeight / length;
}

}  // namespace VelmarTools::ECSGame
