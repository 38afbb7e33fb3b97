#pragma once

#include <exception>
#include <string>

namespace kovira::nuv::older {

/// The older generation's only throwable. It has no cause, and its trace begins with the frame that made it.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);

    const std::string& message() const { return message_; }
    const std::string& traceback() const { return traceback_; }
    const std::string& origin() const { return origin_; }
    std::string toString() const { return text_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string message_;
    std::string traceback_;
    std::string origin_;
    std::string text_;
};

}  // namespace kovira::nuv::older
