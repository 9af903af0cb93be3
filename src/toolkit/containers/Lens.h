#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <ranges>
#include <stdexcept>
#include <utility>

// Two-way maps. Adding a value that has a partner is a `std::invalid_argument` and changes nothing;
// asking for the partner of one that has none is a `std::out_of_range`.
namespace VelmarTools {

/// Pairs values of two different types. A walk yields (`T1`, `T2`) pairs in the order of `T2`.
template <class T1, class T2 = void>
class Lens {
public:
    Lens() = default;
    Lens(std::initializer_list<std::pair<T1, T2>> items) {
        for (const auto& [t1, t2] : items) Add(t1, t2);
    }

    void Add(const T1& t1, const T2& t2) {
        if (T2ByT1_.contains(t1) || T1ByT2_.contains(t2)) {
            throw std::invalid_argument("The value has a partner already");
        }
        T2ByT1_.emplace(t1, t2);
        T1ByT2_.emplace(t2, t1);
    }
    void Add(const T2& t2, const T1& t1) { Add(t1, t2); }

    const T2& operator[](const T1& t1) const { return T2ByT1_.at(t1); }
    const T1& operator[](const T2& t2) const { return T1ByT2_.at(t2); }
    bool TryGetValue(const T1& t1, T2& t2) const { return TryGet(T2ByT1_, t1, t2); }
    bool TryGetValue(const T2& t2, T1& t1) const { return TryGet(T1ByT2_, t2, t1); }

    /// Removes both values with their partners, also when they are not each other's.
    void Remove(T1 t1, T2 t2) {
        Remove(t1);
        Remove(t2);
    }
    void Remove(const T1& t1) {
        if (const auto entry = T2ByT1_.extract(t1)) T1ByT2_.erase(entry.mapped());
    }
    void Remove(const T2& t2) {
        if (const auto entry = T1ByT2_.extract(t2)) T2ByT1_.erase(entry.mapped());
    }

    class Iterator {
    public:
        using value_type = std::pair<T1, T2>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(typename std::map<T2, T1>::const_iterator at) : at_(at) {}

        value_type operator*() const { return {at_->second, at_->first}; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) { return Iterator(at_++); }
        bool operator==(const Iterator&) const = default;

    private:
        typename std::map<T2, T1>::const_iterator at_;
    };

    Iterator begin() const { return Iterator(T1ByT2_.begin()); }
    Iterator end() const { return Iterator(T1ByT2_.end()); }

private:
    template <class Key, class Value>
    static bool TryGet(const std::map<Key, Value>& map, const Key& key, Value& value) {
        const auto found = map.find(key);
        value = found == map.end() ? Value{} : found->second;
        return found != map.end();
    }

    std::map<T1, T2> T2ByT1_;
    std::map<T2, T1> T1ByT2_;
};

/// Pairs values of one type; a value may be its own partner. A walk yields every value once.
template <class T>
class Lens<T, void> {
public:
    Lens() = default;
    Lens(std::initializer_list<std::pair<T, T>> items) {
        for (const auto& [t1, t2] : items) Add(t1, t2);
    }

    void Add(const T& t1, const T& t2) {
        if (dict_.contains(t1) || dict_.contains(t2)) {
            throw std::invalid_argument("The value has a partner already");
        }
        dict_.emplace(t1, t2);
        dict_.emplace(t2, t1);
    }

    const T& operator[](const T& t) const { return dict_.at(t); }

    /// Removes its partner too.
    void Remove(const T& t) {
        if (const auto entry = dict_.extract(t)) dict_.erase(entry.mapped());
    }

    auto begin() const { return std::views::keys(dict_).begin(); }
    auto end() const { return std::views::keys(dict_).end(); }

private:
    std::map<T, T> dict_;
};

}  // namespace VelmarTools
