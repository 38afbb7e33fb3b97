/*
 * Sets up the older registry and the form of the names in its traces.
 */
#include "runtime/older/nuv_vm.h"

#include "runtime/nuv-basics/lib/function_name.h"

namespace kovira::nuv::older {

const NuvVM& NuvVM::instance() {
    static const NuvVM registry(builtModules());
    return registry;
}

std::string NuvVM::qualify(std::string package, std::string_view className, std::string_view name) const {
    // Nothing is put between package and class, so "a.", "B" and "c" give "a.B.c".
    return package.append(className).append(".").append(name == CONSTRUCTOR_NAME ? "__init___0" : name);
}

}  // namespace kovira::nuv::older
