#include "runtime/older/exception.h"

#include <utility>

#include "runtime/older/nuv_vm.h"

namespace kovira::nuv::older {

namespace {

/// Leaves out the trace builder and the constructor.
constexpr int TRACE_LEVEL = 3;

}  // namespace

Exception::Exception(std::string message)
    : message_(std::move(message)),
      traceback_(NuvVM::instance().traceback(message_, TRACE_LEVEL)),
      origin_(rawTrace(TRACE_LEVEL + 1)),
      text_(traceback_ + '\n' + origin_) {}

}  // namespace kovira::nuv::older
