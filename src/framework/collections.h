#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "framework/random_util.h"

namespace hx {

inline namespace IEnumerableExtensions {

// So many of the elements in random order; all of them for 0 or less.
template <class T>
std::vector<T> ShuffleTake(std::vector<T> items, int take) {
    RandomUtil::Shuffle(items);
    if (take > 0 && take < std::ssize(items)) items.erase(items.begin() + take, items.end());
    return items;
}

// The first element with the largest, or the smallest, key. Both throw when there is no element.
template <class Range, class Selector>
auto FindMax(const Range& items, Selector selector) {
    if (std::ranges::empty(items)) throw std::out_of_range("FindMax has no element to choose");
    return *std::ranges::max_element(items, {}, selector);
}
template <class Range, class Selector>
auto FindMin(const Range& items, Selector selector) {
    if (std::ranges::empty(items)) throw std::out_of_range("FindMin has no element to choose");
    return *std::ranges::min_element(items, {}, selector);
}

}  // namespace IEnumerableExtensions

inline namespace DictionaryExtensions {

template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& map, const Key& key,
                                       const typename Map::mapped_type& defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

template <class Map>
void AddOrReplace(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
}

}  // namespace DictionaryExtensions

template <class Range, class T>
bool Contains(const Range& items, const T& item) {
    return std::find(std::begin(items), std::end(items), item) != std::end(items);
}

// The elements that pass the test, in their order.
template <class T, class Test>
std::vector<T> Where(const std::vector<T>& items, Test test) {
    std::vector<T> kept;
    std::ranges::copy_if(items, std::back_inserter(kept), test);
    return kept;
}

// The address of the first element that passes the test, or of which a field has the value; null when there is none.
template <class Range, class Test>
auto* FindIf(Range& items, const Test& test) {
    const auto found = std::ranges::find_if(items, test);
    return found == std::end(items) ? nullptr : &*found;
}
template <class Range, class Field, class T>
auto* FindBy(Range& items, Field field, const T& value) {
    return FindIf(items, [&](const auto& item) { return std::invoke(field, item) == value; });
}

// The same for the last element that passes the test.
template <class Range, class Test>
auto* FindLast(Range& items, const Test& test) {
    auto backwards = std::views::reverse(items);
    return FindIf(backwards, test);
}

// The addresses of the elements that pass the test, in their order.
template <class Range, class Test>
auto PointersWhere(Range& items, Test test) {
    std::vector<decltype(&*std::begin(items))> kept;
    for (auto& item : items) {
        if (std::invoke(test, item)) kept.push_back(&item);
    }
    return kept;
}

}  // namespace hx
