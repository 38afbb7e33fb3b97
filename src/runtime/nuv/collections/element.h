#pragma once

#include <concepts>
#include <type_traits>

#include "host/value/value.h"

namespace kovira::nuv {

/// Whether an element stands for "none": an absent value, an empty optional or a null pointer.
template <class T>
bool isEmptyElement(const T& element) {
    if constexpr (std::same_as<T, Value>) {
        return element.isAbsent();
    } else if constexpr (std::is_class_v<T> ? requires { *element, !element; } : std::is_pointer_v<T>) {
        return !element;
    } else {
        return false;
    }
}

/// An object with `equals` decides for itself. Other objects match by identity, and plain values by value.
template <class T>
bool matches(const T& wanted, const T& stored) {
    if constexpr (requires { wanted->equals(*stored); }) {
        return wanted && stored ? wanted->equals(*stored) : !wanted && !stored;
    } else if constexpr (requires { wanted.equals(stored); }) {
        return wanted.equals(stored);
    } else if constexpr (requires { wanted.isSame(stored); }) {
        return wanted.isSame(stored);
    } else if constexpr (std::equality_comparable<T>) {
        return wanted == stored;
    } else {
        return &wanted == &stored;
    }
}

/// A host map or array is an object also when a value holds it.
template <>
inline bool matches(const Value& wanted, const Value& stored) {
    if (wanted.asMap() && stored.asMap()) return wanted.asMap()->isSame(*stored.asMap());
    if (wanted.asArray() && stored.asArray()) return wanted.asArray()->isSame(*stored.asArray());
    return wanted == stored;
}

}  // namespace kovira::nuv
