/*
 * Indexes one protobuf message on construction and reads its values on demand. The constructor
 * notes where each low-numbered field last starts and which wire types it had; the single-value
 * getters go there through `last`, while `messages` walks all the bytes again. What comes back as
 * views points into the given bytes, which must outlive it.
 */
#include "desktop/media/svga/message.h"

#include <cmath>

namespace kovira::desktop::svga {
namespace {

using protozero::pbf_reader;
using Type = protozero::pbf_wire_type;

unsigned bitOf(Type type) {
    return 1U << static_cast<unsigned>(type);
}

/// Turns the reader's errors into `Malformed`.
template <class Read>
auto reading(const Read& read) try {
    return read();
} catch (const protozero::exception& error) {
    throw Malformed(error.what());
}

std::string_view readBytes(pbf_reader& reader) {
    const auto view = reader.get_view();
    return {view.data(), view.size()};
}

}  // namespace

Message::Message(std::string_view bytes) : bytes_(bytes) {
    reading([&] {
        pbf_reader reader(bytes.data(), bytes.size());
        // `field` is taken before `next` reads the tag, so `last` can start a new reader there.
        for (const char* field = bytes.data(); reader.next(); field = reader.data().data()) {
            if (reader.tag() <= MOST_FIELD) {
                lasts_[reader.tag()] = field;
                types_[reader.tag()] |= bitOf(reader.wire_type());
            }
            reader.skip();
        }
    });
}

std::optional<pbf_reader> Message::last(Field field, Type type) const {
    // One bit for each type seen: a field that came as varint (1) and as bytes (4) holds 5, and
    // asking for either type throws.
    if ((types_.at(field) & ~bitOf(type)) != 0) throw Malformed("a field has the wrong type");
    if (types_[field] == 0) return std::nullopt;
    pbf_reader reader(lasts_[field], bytes_.data() + bytes_.size() - lasts_[field]);
    reader.next();
    return reader;
}

bool Message::has(Field field) const {
    // A present but empty field still points into the message. This suits only length-delimited
    // fields; others throw.
    return bytes(field).data() != nullptr;
}

int Message::integer(Field field) const {
    auto at = last(field, Type::varint);
    return at ? reading([&] { return at->get_int32(); }) : 0;
}

double Message::real(Field field) const {
    auto at = last(field, Type::fixed32);
    const float value = at ? reading([&] { return at->get_float(); }) : 0;
    if (!std::isfinite(value)) throw Malformed("a number is not finite");
    return value;
}

std::string_view Message::bytes(Field field) const {
    auto at = last(field, Type::length_delimited);
    return at ? reading([&] { return readBytes(*at); }) : std::string_view();
}

std::vector<std::string_view> Message::messages(Field field, std::size_t limit) const {
    return reading([&] {
        std::vector<std::string_view> values;
        pbf_reader reader(bytes_.data(), bytes_.size());
        while (reader.next(field)) {
            if (reader.wire_type() != Type::length_delimited) throw Malformed("a field has the wrong type");
            // Checked before adding: a limit of 2 admits two values and throws at the third.
            if (values.size() == limit) throw Malformed("a field repeats too often");
            values.push_back(readBytes(reader));
        }
        return values;
    });
}

}  // namespace kovira::desktop::svga
