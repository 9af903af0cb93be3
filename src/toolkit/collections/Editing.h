/*
 * Changes vectors and dictionaries in place. Adding, AddingRange and Without hand back the same
 * list by reference, so calls can be chained. The checks for existing items are linear searches
 * with ==, which grow slow on long lists. GetOrAddValue and CachedGet return a reference into the
 * dictionary and may add an entry, while GetValueWithDefault returns a copy and adds nothing.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "toolkit/collections/ItemTraits.h"

// Changes to lists and dictionaries in place.
namespace VelmarTools::Utils {

// The type_identity_t keeps the item out of deduction, so T comes from the list alone and a string
// literal can be added to a list of std::string.
template <class T>
std::vector<T>& Adding(std::vector<T>& list, std::type_identity_t<T> item) {
    list.push_back(std::move(item));
    return list;
}

template <class T, class Sequence>
std::vector<T>& AddingRange(std::vector<T>& list, const Sequence& items) {
    // The items must not be the list itself, since growing it may invalidate the iterators being
    // read.
    std::ranges::copy(items, std::back_inserter(list));
    return list;
}

/// Removes the first equal element only.
template <class T>
std::vector<T>& Without(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end()) {
        list.erase(found);
    }
    return list;
}

template <class T>
void AddRepetative(std::vector<T>& list, const std::type_identity_t<T>& item, int count) {
    // A negative count adds nothing; without the max it would turn into a huge unsigned size.
    list.insert(list.end(), std::max(count, 0), item);
}

template <class T>
void AddIfNotExists(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T, class Sequence>
void AddRangeIfNotExists(std::vector<T>& list, const Sequence& items) {
    // Each item is checked against the list as it grows, so repeats within the items are added
    // once: {1} with {2, 2, 1} becomes {1, 2}.
    for (const auto& item : items) AddIfNotExists(list, item);
}

template <class T>
void AddIfNotNull(std::vector<T>& list, std::type_identity_t<T> item) {
    if (!IsNull(item)) list.push_back(std::move(item));
}

/// Creates the list with its first item that is not null.
template <class T>
void AddSafe(std::optional<std::vector<T>>& list, std::type_identity_t<T> item) {
    if (IsNull(item)) return;
    if (!list) list.emplace();
    list->push_back(std::move(item));
}

template <class T>
void RemoveLast(std::vector<T>& list) {
    // Calling pop_back on an empty vector is undefined, so this case throws first.
    if (list.empty()) throw std::out_of_range("The list is empty");
    list.pop_back();
}

template <class T>
void RemoveNulls(std::vector<T>& list) {
    std::erase_if(list, IsNull<T>);
}

template <class T>
void Swap(T& a, T& b) {
    std::ranges::swap(a, b);
}

template <class T>
void Swap(std::vector<T>& list, int ind1, int ind2) {
    // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it as for
    // one past the end.
    std::ranges::swap(list.at(ind1), list.at(ind2));
}

// The value to replace is taken by copy, so a caller may pass a reference to one of the
// dictionary's own values: overwriting that entry does not change what later entries are compared
// with.
template <class Dictionary>
void ReplaceValue(Dictionary& dictionary, typename Dictionary::mapped_type toBeReplaced,
                  const typename Dictionary::mapped_type& toReplaceWith) {
    for (auto& [key, value] : dictionary) {
        if (value == toBeReplaced) value = toReplaceWith;
    }
}

/// `getDefault` is called only for a new key.
template <class Dictionary, class GetDefault>
auto& GetOrAddValue(Dictionary& dictionary, const typename Dictionary::key_type& key,
                    GetDefault getDefault) {
    auto found = dictionary.find(key);
    if (found == dictionary.end()) found = dictionary.emplace(key, getDefault()).first;
    return found->second;
}

template <class Dictionary>
auto& GetOrAddValue(Dictionary& dictionary, const typename Dictionary::key_type& key) {
    // A new key gets a value-initialized entry, such as 0 for an int.
    return dictionary[key];
}

template <class Dictionary, class CalcValue>
auto& CachedGet(const typename Dictionary::key_type& key, CalcValue calcValue, Dictionary& cache) {
    // The cached value is never recalculated here; to refresh it, the caller must erase the key.
    return GetOrAddValue(cache, key, calcValue);
}

template <class Dictionary>
auto GetValueWithDefault(const Dictionary& dictionary, const typename Dictionary::key_type& key,
                         typename Dictionary::mapped_type defaultValue = {}) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? defaultValue : found->second;
}

/// A dictionary's entry as a pair of its own, whose key may be changed.
template <class Key, class Value>
std::pair<std::remove_const_t<Key>, Value> Deconstruct(const std::pair<Key, Value>& entry) {
    return entry;
}

}  // namespace VelmarTools::Utils
