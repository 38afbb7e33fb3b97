#pragma once

#include <concepts>

#include "runtime/nuv/interp.h"
#include "runtime/nuv/markers.h"
#include "runtime/nuv/zyl_os.h"

// Only what differs is declared here. The other markers, `ZylOS` and `println` are the enclosing namespace's.
namespace kovira::nuv::older {

/// The declared root type, without a text form.
struct Any {
    void equals(const Any&) const {}
    void hashCode() const {}
};

struct UserData {};

/// The value that means nothing, without a text form or a shared instance.
struct Unit {};
inline constexpr Unit UNIT;

template <class I>
concept Iterator = requires(I iterator) {
    iterator.next();
    { iterator.hasNext() } -> std::same_as<bool>;
};

}  // namespace kovira::nuv::older
