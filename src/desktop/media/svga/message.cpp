#include "desktop/media/svga/message.h"

#include <cmath>

#include <protozero/pbf_reader.hpp>

namespace kovira::desktop::svga {
namespace {

using protozero::pbf_reader;
using Type = protozero::pbf_wire_type;

/// Hands the reader to `read` at each occurrence of the field.
template <class Read>
void visit(std::string_view bytes, Message::Field field, Type type, const Read& read) try {
    pbf_reader reader(bytes.data(), bytes.size());
    while (reader.next(field)) {
        if (reader.wire_type() != type) throw Malformed("a field has the wrong type");
        read(reader);
    }
} catch (const protozero::exception& error) {
    throw Malformed(error.what());
}

std::string_view readBytes(pbf_reader& reader) {
    const auto view = reader.get_view();
    return {view.data(), view.size()};
}

}  // namespace

bool Message::has(Field field) const {
    return bytes(field).data() != nullptr;
}

int Message::integer(Field field) const {
    int value = 0;
    visit(bytes_, field, Type::varint, [&](pbf_reader& reader) { value = reader.get_int32(); });
    return value;
}

double Message::real(Field field) const {
    float value = 0;
    visit(bytes_, field, Type::fixed32, [&](pbf_reader& reader) { value = reader.get_float(); });
    if (!std::isfinite(value)) throw Malformed("a number is not finite");
    return value;
}

std::string_view Message::bytes(Field field) const {
    std::string_view value;
    visit(bytes_, field, Type::length_delimited, [&](pbf_reader& reader) { value = readBytes(reader); });
    return value;
}

std::vector<Message> Message::messages(Field field, std::size_t limit) const {
    std::vector<Message> values;
    visit(bytes_, field, Type::length_delimited, [&](pbf_reader& reader) {
        if (values.size() == limit) throw Malformed("a field repeats too often");
        values.emplace_back(readBytes(reader));
    });
    return values;
}

}  // namespace kovira::desktop::svga
