#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "runtime/nuv/exceptions.h"

namespace kovira::nuv {

/// A fixed number of places, counted from 1 and empty at first.
template <class T>
class Array {
public:
    explicit Array(int size) : data_(size > 0 ? size : 0) {}

    int size() const { return static_cast<int>(data_.size()); }
    /// Nothing for an empty place or an index out of range.
    std::optional<T> get(int index) const { return holds(index) ? data_[index - 1] : std::nullopt; }

    /// Inlined, so that no tail call takes its caller out of the trace.
    [[gnu::always_inline]] void set(int index, std::optional<T> value) {
        if (!holds(index)) throw Exception(OUT_OF_BOUNDS);
        data_[index - 1] = std::move(value);
    }

    auto begin() const { return data_.begin(); }
    auto end() const { return data_.end(); }

protected:
    static constexpr const char* OUT_OF_BOUNDS = "Index out of bounds";

    bool holds(int index) const { return index >= 1 && index <= size(); }

private:
    std::vector<std::optional<T>> data_;
};

}  // namespace kovira::nuv
