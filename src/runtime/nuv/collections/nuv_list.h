#pragma once

#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/nuv/collections/element.h"
#include "runtime/nuv/exceptions.h"
#include "runtime/nuv/interp.h"

namespace kovira::nuv {

std::string outOfRangeMessage(int index, int size);

/// A growable list, counted from 1. An index out of range throws `IndexOutOfBoundsException` and changes nothing.
///
/// Each operation that checks an index throws by itself and is always inlined: so its trace goes from the exception's
/// constructors straight to the operation and on to its caller, which a tail call would otherwise take off the stack.
template <class T>
class NuvList {
public:
    static constexpr int NOT_FOUND = -1;

    NuvList() = default;
    NuvList(std::initializer_list<T> elements) : data_(elements) {}

    int size() const { return static_cast<int>(data_.size()); }
    bool isEmpty() const { return data_.empty(); }

    [[gnu::always_inline]] decltype(auto) get(int index) const {
        if (!holds(index)) throw IndexOutOfBoundsException(outOfRangeMessage(index, size()));
        return data_[index - 1];
    }

    [[gnu::always_inline]] decltype(auto) get(int index) {
        if (!holds(index)) throw IndexOutOfBoundsException(outOfRangeMessage(index, size()));
        return data_[index - 1];
    }

    /// Gives the element that was replaced.
    [[gnu::always_inline]] T set(int index, T element) {
        if (!holds(index)) throw IndexOutOfBoundsException(outOfRangeMessage(index, size()));
        T replaced = std::move(data_[index - 1]);
        data_[index - 1] = std::move(element);
        return replaced;
    }

    /// Inserts the element and gives it. The index may be one past the last.
    [[gnu::always_inline]] decltype(auto) add(int index, T element) {
        if (!holds(index) && index != size() + 1) throw IndexOutOfBoundsException(outOfRangeMessage(index, size()));
        return *data_.insert(data_.begin() + (index - 1), std::move(element));
    }

    bool add(T element) {
        data_.push_back(std::move(element));
        return true;
    }

    /// The other list may be this one.
    bool addAll(const NuvList& other) {
        other.forEachIndexed([this](int, const T& element) { add(element); });
        return true;
    }

    [[gnu::always_inline]] T removeAt(int index) {
        if (!holds(index)) throw IndexOutOfBoundsException(outOfRangeMessage(index, size()));
        T removed = std::move(data_[index - 1]);
        data_.erase(data_.begin() + (index - 1));
        return removed;
    }

    /// Removes the first match. False when there was none, and also when what went was an empty element.
    bool remove(const T& element) {
        const int index = indexOf(element);
        return index != NOT_FOUND && !isEmptyElement(removeAt(index));
    }

    void clear() { data_.clear(); }

    int indexOf(const T& element) const { return search(element, 1, 1); }
    int lastIndexOf(const T& element) const { return search(element, size(), -1); }
    bool contains(const T& element) const { return indexOf(element) != NOT_FOUND; }

    /// Visits the positions that the list has at the start. The visitor gets a copy, so it may change the list.
    template <class Visit>
    void forEachIndexed(Visit visit) const {
        for (int index = 1, count = size(); index <= count; ++index) {
            const T element = get(index);
            visit(index, element);
        }
    }

    template <class Transform>
    auto map(Transform transform) const {
        NuvList<std::decay_t<std::invoke_result_t<Transform&, const T&>>> mapped;
        forEachIndexed([&](int, const T& element) { mapped.add(transform(element)); });
        return mapped;
    }

    void debugPrint() const { println(data_); }

    auto begin() { return data_.begin(); }
    auto end() { return data_.end(); }
    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    bool holds(int index) const { return index >= 1 && index <= size(); }

    int search(const T& element, int from, int step) const {
        for (int index = from; holds(index); index += step) {
            if (matches<T>(element, data_[index - 1])) return index;
        }
        return NOT_FOUND;
    }

    std::vector<T> data_;
};

}  // namespace kovira::nuv
