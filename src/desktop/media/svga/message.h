#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kovira::desktop::svga {

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A view on a protobuf message, read by field number. An absent field reads as zero or empty; a read throws
/// `Malformed` if the message is damaged or the field has another type.
class Message {
public:
    using Field = std::uint32_t;

    explicit Message(std::string_view bytes) : bytes_(bytes) {}

    /// Whether a nested message is there, even an empty one.
    bool has(Field field) const;
    int integer(Field field) const;
    /// Always finite.
    double real(Field field) const;
    std::string_view bytes(Field field) const;
    Message message(Field field) const { return Message(bytes(field)); }
    /// A repeated field, which is malformed if it repeats more than `limit` times.
    std::vector<Message> messages(Field field, std::size_t limit) const;

private:
    std::string_view bytes_;
};

}  // namespace kovira::desktop::svga
