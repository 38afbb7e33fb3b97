// Reads any bytes as JSON. Whatever is read must be written as JSON that reads back as the same value, and that
// writes again as the same text.

#include "host/value/json.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

[[noreturn]] void fail(std::string_view what, const std::string& written) {
    std::cerr << what << ": " << written.substr(0, 1000) << '\n';
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const kovira::Value value = kovira::parseJson({reinterpret_cast<const char*>(data), size});
    if (value.isAbsent()) return 0;
    const std::string written = kovira::toJson(value);
    const kovira::Value reread = kovira::parseJson(written);
    if (reread.isAbsent()) fail("the writer wrote what the reader refuses", written);
    if (!(reread == value)) fail("the value read back differs", written);
    if (kovira::toJson(reread) != written) fail("the value read back is written differently", written);
    return 0;
}
