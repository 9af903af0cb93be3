#pragma once

#include <cmath>

namespace VelmarTools {

/// An exponential progression for balance values: `Default + Base * Coef^power`.
struct ExpFormula {
    double Default = 0;
    double Base = 0;
    double Coef = 0;

    double GetValue(double power) const { return Get(Default, Base, Coef, power); }

    static double Get(double offset, double base, double coef, double power) {
        return std::pow(coef, power) * base + offset;
    }

    /// Level 1 has `startValue`.
    static double Get(double startValue, double coef, int currLevel) {
        return Get(0, startValue, coef, currLevel - 1.0);
    }
};

}  // namespace VelmarTools
