#pragma once

#include <deque>
#include <utility>

#include "engine/core/Time.h"

namespace VelmarTools {

/// Reads back what was set `delay` seconds of scaled time ago. Only reading drops old values.
template <class T>
class Delayed {
public:
    explicit Delayed(float delay) : delay_(delay) {}

    void SetCurrValue(T value) { values_.push_back({Engine::Time::time(), std::move(value)}); }

    /// The first value set within the delay, or else the newest; a default one before any is set.
    T value() {
        if (values_.empty()) return {};
        const double since = Engine::Time::time() - delay_;
        while (values_.size() > 1 && values_.front().time < since) values_.pop_front();
        return values_.front().value;
    }

private:
    struct Entry {
        double time;
        T value;
    };

    float delay_;
    std::deque<Entry> values_;
};

}  // namespace VelmarTools
