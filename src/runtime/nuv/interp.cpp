/*
 * Prints debug lines; the variable is read on each call, and even an empty value switches printing
 * on.
 */
#include "runtime/nuv/interp.h"

#include <cstdlib>
#include <iostream>

namespace kovira::nuv {

void println(const Value& value) {
    if (std::getenv("KOVIRA_DEBUG")) std::cerr << value.toText() << '\n';
}

}  // namespace kovira::nuv
