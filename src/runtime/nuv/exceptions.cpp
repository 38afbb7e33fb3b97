/*
 * Makes the runtime's throwables, whose constructors all end in the two-argument one, where the
 * stack is recorded.
 */
#include "runtime/nuv/exceptions.h"

#include "runtime/nuv-basics/lib/nuv_vm.h"

namespace kovira::nuv {

namespace {

/// Leaves out the trace builder, the designated constructor and its caller.
constexpr int TRACE_LEVEL = 4;

}  // namespace

// The members are filled in the order of their declaration: the trace reads message_, and text_
// joins the two finished traces. An absent message is traced as empty text.
Throwable::Throwable(Message message, Cause cause)
    : message_(std::move(message)),
      cause_(std::move(cause)),
      traceback_(NuvVM::instance().traceback(message_.value_or(""), TRACE_LEVEL)),
      origin_(rawTrace(TRACE_LEVEL + 1)),
      text_(traceback_ + '\n' + origin_) {}

Throwable::Throwable(Message message) : Throwable(std::move(message), nullptr) {}

// A null cause leaves the message absent.
Throwable::Throwable(Cause cause) : Throwable(cause ? Message(cause->what()) : std::nullopt, cause) {}

Throwable::Throwable() : Throwable(std::nullopt, nullptr) {}

AssertionError::AssertionError(const Value& value) : Error(value.isAbsent() ? std::nullopt : Message(value.toText())) {}

}  // namespace kovira::nuv
