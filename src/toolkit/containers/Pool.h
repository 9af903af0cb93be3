#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace VelmarTools {

/// Hands out the item that was returned last. It neither checks nor resets what is returned.
template <class T>
class Pool {
public:
    Pool(int startCount, std::function<T()> create) : create_(std::move(create)) {
        for (int i = 0; i < startCount; ++i) Return(Create());
    }

    T Get() {
        if (inPool_.empty()) return Create();
        T item = std::move(inPool_.back());
        inPool_.pop_back();
        return item;
    }

    void Return(T item) { inPool_.push_back(std::move(item)); }

    /// How many items it has ever created.
    int totalItemsCount() const { return totalItemsCount_; }

private:
    T Create() {
        T item = create_();
        ++totalItemsCount_;
        return item;
    }

    std::vector<T> inPool_;
    std::function<T()> create_;
    int totalItemsCount_ = 0;
};

}  // namespace VelmarTools
