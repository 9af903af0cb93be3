#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VelmarTools::ECSGame::DataMigration {

/// A map from exact names to values, in order of insertion. Records have a handful of entries, for
/// which a flat list beats any tree or hash table. Adding or removing invalidates references.
template <class T>
class NameMap {
public:
    using Entry = std::pair<std::string, T>;

    NameMap() = default;
    NameMap(std::initializer_list<Entry> entries) : entries_(entries) {}

    const T* Find(std::string_view name) const {
        const auto entry = Position(name);
        return entry == entries_.end() ? nullptr : &entry->second;
    }
    T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    /// Throws when there is no such entry.
    const T& At(std::string_view name) const {
        if (const T* value = Find(name)) return *value;
        throw std::out_of_range("the record has no entry " + std::string(name));
    }
    T& At(std::string_view name) { return const_cast<T&>(std::as_const(*this).At(name)); }

    /// Throws when the name is taken.
    T& Add(std::string name, T value) {
        if (Contains(name)) throw std::invalid_argument("the record already has an entry " + name);
        return entries_.emplace_back(std::move(name), std::move(value)).second;
    }

    void Set(std::string name, T value) {
        if (T* existing = Find(name)) {
            *existing = std::move(value);
        } else {
            entries_.emplace_back(std::move(name), std::move(value));
        }
    }

    /// Removes the entry and returns its value. Throws when there is none.
    T Take(std::string_view name) {
        T value = std::move(At(name));
        entries_.erase(Position(name));
        return value;
    }

    void reserve(size_t count) { entries_.reserve(count); }
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    // Not defaulted: a defaulted comparison needs T complete where the class is, and a record's
    // values hold records of themselves.
    bool operator==(const NameMap& other) const { return entries_ == other.entries_; }

private:
    auto Position(std::string_view name) const {
        return std::find_if(entries_.begin(), entries_.end(),
                            [name](const Entry& entry) { return entry.first == name; });
    }

    std::vector<Entry> entries_;
};

}  // namespace VelmarTools::ECSGame::DataMigration
