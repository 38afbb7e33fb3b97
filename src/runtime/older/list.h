#pragma once

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/nuv/collections/nuv_list.h"

namespace kovira::nuv::older {

/// The older list never throws: a position outside it reads as nothing and changes nothing.
template <class T>
class List {
public:
    int size() const { return data_.size(); }
    std::optional<T> get(int index) const { return holds(index) ? std::optional<T>(data_.get(index)) : std::nullopt; }

    void insert(T value) { data_.add(std::move(value)); }
    /// Appends, in spite of its name.
    void set(T value) { insert(std::move(value)); }
    /// Appends the other list's elements.
    void insert(const List& other) { data_.addAll(other.data_); }

    void insert(T value, int index) {
        if (holds(index) || index == size() + 1) data_.add(index, std::move(value));
    }

    void remove(int index) {
        if (holds(index)) data_.removeAt(index);
    }

    void removeFirst() { remove(1); }
    void removeLast() { remove(size()); }
    void sort() { std::ranges::sort(data_); }

    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

private:
    bool holds(int index) const { return index >= 1 && index <= size(); }

    NuvList<T> data_;
};

}  // namespace kovira::nuv::older
