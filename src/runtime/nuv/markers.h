#pragma once

namespace kovira::nuv {

/// The declared root type. Its operations do nothing, and no class derives from it.
struct Any {
    void equals(const Any&) const {}
    void hashCode() const {}
    void toString() const {}
};

// A class for each built-in type of the pages' language. Nothing is ever made of them.
struct Boolean {};
struct Int {};
struct Number {};
struct String {};
struct Table {};
struct Bridged {};
struct Function0 {};
struct Function1 {};
struct Function2 {};
struct Function3 {};
struct Function4 {};
struct Function5 {};

}  // namespace kovira::nuv
