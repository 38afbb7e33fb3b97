/*
 * Checks at compile time that a type can serve as a list, by the calls it accepts and what they
 * return. The check is structural, so a list needs no common base class, and how it treats a bad
 * index is not tested.
 */
#pragma once

#include <concepts>

namespace kovira::nuv {

/// What every list of `T` offers.
template <class L, class T>
concept List = requires(L list, int index, T element, void (*visit)(int, const T&)) {
    { list.get(index) } -> std::convertible_to<T>;
    { list.set(index, element) } -> std::convertible_to<T>;
    { list.add(index, element) } -> std::convertible_to<T>;
    { list.removeAt(index) } -> std::convertible_to<T>;
    { list.indexOf(element) } -> std::same_as<int>;
    { list.lastIndexOf(element) } -> std::same_as<int>;
    { list.size() } -> std::same_as<int>;
    { list.isEmpty() } -> std::same_as<bool>;
    { list.contains(element) } -> std::same_as<bool>;
    { list.add(element) } -> std::same_as<bool>;
    { list.remove(element) } -> std::same_as<bool>;
    // From here on a call only has to compile; its result may be of any type.
    list.clear();
    list.debugPrint();
    list.forEachIndexed(visit);
};

}  // namespace kovira::nuv
