#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "host/value/value.h"

namespace kovira::nuv {

/// The root of everything the runtime throws. It records the stack when it is made.
class Throwable : public std::exception {
public:
    using Message = std::optional<std::string>;
    using Cause = std::shared_ptr<const Throwable>;

    Throwable(Message message, Cause cause);
    explicit Throwable(Message message);
    /// The cause's whole text becomes the message.
    explicit Throwable(Cause cause);
    Throwable();

    const Message& message() const { return message_; }
    const Cause& cause() const { return cause_; }
    /// The stack in source terms, under a first line that holds the message.
    const std::string& traceback() const { return traceback_; }
    /// The stack in the compiler's terms.
    const std::string& origin() const { return origin_; }
    /// What the host reports: the trace, a line feed and the origin.
    const char* what() const noexcept override { return text_.c_str(); }

private:
    Message message_;
    Cause cause_;
    std::string traceback_;
    std::string origin_;
    std::string text_;
};

class Error : public Throwable {
public:
    using Throwable::Throwable;
};

class AssertionError : public Error {
public:
    AssertionError() = default;
    explicit AssertionError(const Value& value);
};

/// An exception is its own raise value: it is thrown as it stands.
class Exception : public Throwable {
public:
    using Throwable::Throwable;

    std::string toString() const { return what(); }
};

class RuntimeException : public Exception {
public:
    using Exception::Exception;
};

class IllegalArgumentException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class IllegalStateException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class IndexOutOfBoundsException : public RuntimeException {
public:
    IndexOutOfBoundsException() = default;
    explicit IndexOutOfBoundsException(Message message) : RuntimeException(std::move(message)) {}
};

class ConcurrentModificationException : public RuntimeException {
public:
    ConcurrentModificationException() = default;
    explicit ConcurrentModificationException(Message message) : RuntimeException(std::move(message)) {}
};

class UnsupportedOperationException : public RuntimeException {
public:
    using RuntimeException::RuntimeException;
};

class NumberFormatException : public IllegalArgumentException {
public:
    NumberFormatException() = default;
    explicit NumberFormatException(Message message) : IllegalArgumentException(std::move(message)) {}
};

class NullPointerException : public RuntimeException {
public:
    NullPointerException() = default;
    explicit NullPointerException(Message message) : RuntimeException(std::move(message)) {}
};

class ClassCastException : public RuntimeException {
public:
    ClassCastException() = default;
    explicit ClassCastException(Message message) : RuntimeException(std::move(message)) {}
};

class NoSuchElementException : public RuntimeException {
public:
    NoSuchElementException() = default;
    explicit NoSuchElementException(Message message) : RuntimeException(std::move(message)) {}
};

class ArithmeticException : public RuntimeException {
public:
    ArithmeticException() = default;
    explicit ArithmeticException(Message message) : RuntimeException(std::move(message)) {}
};

}  // namespace kovira::nuv
