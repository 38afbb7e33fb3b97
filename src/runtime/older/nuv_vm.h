#pragma once

#include "runtime/nuv-basics/lib/nuv_vm.h"

namespace kovira::nuv::older {

/// The older registry runs package and class together, and prints names uncut.
class NuvVM : public nuv::NuvVM {
public:
    using nuv::NuvVM::NuvVM;

    static const NuvVM& instance();

private:
    std::string qualify(std::string package, std::string_view className, std::string_view name) const override;
};

}  // namespace kovira::nuv::older
