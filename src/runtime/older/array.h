/*
 * Narrows the newer fixed-size array to a few operations and checks the index before each write.
 */
#pragma once

#include <optional>
#include <utility>

#include "runtime/nuv/array.h"
#include "runtime/older/exception.h"

namespace kovira::nuv::older {

/// The fixed-size array, throwing this generation's exception.
template <class T>
class Array : private nuv::Array<T> {
    using Newer = nuv::Array<T>;

public:
    using Newer::begin;
    using Newer::end;
    using Newer::get;
    using Newer::Newer;
    using Newer::size;

    // Forced inlining gives this method no stack frame of its own, so an exception made here is
    // recorded in its caller's frame.
    [[gnu::always_inline]] void set(int index, std::optional<T> value) {
        if (!Newer::holds(index)) throw Exception(Newer::OUT_OF_BOUNDS);
        Newer::set(index, std::move(value));
    }
};

}  // namespace kovira::nuv::older
