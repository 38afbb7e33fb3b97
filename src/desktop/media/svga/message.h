#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <protozero/pbf_reader.hpp>

namespace kovira::desktop::svga {

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A protobuf message, read by field number. Its fields are found in one pass, when it is made, so that reading it
/// costs about its size however many fields are read. An absent field reads as zero or empty. Making it throws
/// `Malformed` if it is damaged, and a read does if the value is damaged or the field has another type.
class Message {
public:
    using Field = std::uint32_t;
    /// The highest field that can be read on its own.
    static constexpr Field MOST_FIELD = 15;

    explicit Message(std::string_view bytes);

    /// Whether a nested message is there, even an empty one.
    bool has(Field field) const;
    int integer(Field field) const;
    /// Always finite.
    double real(Field field) const;
    std::string_view bytes(Field field) const;
    Message message(Field field) const { return Message(bytes(field)); }
    /// The bytes of each message of a repeated field, which is malformed if it repeats more than `limit` times.
    std::vector<std::string_view> messages(Field field, std::size_t limit) const;

private:
    /// Positioned at the field's last value; empty if the field is absent.
    std::optional<protozero::pbf_reader> last(Field field, protozero::pbf_wire_type type) const;

    std::string_view bytes_;
    /// Where each field last begins, and the wire types that it has had, one bit each.
    std::array<const char*, MOST_FIELD + 1> lasts_{};
    std::array<std::uint8_t, MOST_FIELD + 1> types_{};
};

}  // namespace kovira::desktop::svga
