#include "host/value/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace kovira {
namespace {

bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isUnreserved(unsigned char byte) {
    return (byte < 0x80 && std::isalnum(byte)) || byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

/// The bytes that a character needs in all, and the range of its second byte, by its first byte.
struct Lead {
    int length;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xbf;
};

Lead leadOf(unsigned char byte) {
    if (byte < 0x80) return {1};
    if (byte >= 0xc2 && byte <= 0xdf) return {2};
    // Those that would spell a character with more bytes than it needs, a surrogate, or one beyond U+10FFFF.
    if (byte == 0xe0) return {3, 0xa0};
    if (byte == 0xed) return {3, 0x80, 0x9f};
    if (byte >= 0xe1 && byte <= 0xef) return {3};
    if (byte == 0xf0) return {4, 0x90};
    if (byte == 0xf4) return {4, 0x80, 0x8f};
    if (byte >= 0xf1 && byte <= 0xf3) return {4};
    return {0};
}

}  // namespace

std::string validUtf8(std::string_view text) {
    constexpr std::string_view REPLACEMENT = "\xef\xbf\xbd";
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        const Lead lead = leadOf(static_cast<unsigned char>(text[0]));
        // The longest start of a character that is right so far; a piece that goes wrong is replaced as one.
        std::size_t right = lead.length > 0 ? 1 : 0;
        for (; right < static_cast<std::size_t>(lead.length) && right < text.size(); ++right) {
            const auto byte = static_cast<unsigned char>(text[right]);
            const bool isSecond = right == 1;
            if (byte < (isSecond ? lead.lowest : 0x80) || byte > (isSecond ? lead.highest : 0xbf)) break;
        }
        if (lead.length > 0 && right == static_cast<std::size_t>(lead.length)) {
            valid += text.substr(0, right);
        } else {
            valid += REPLACEMENT;
        }
        text.remove_prefix(std::max<std::size_t>(right, 1));
    }
    return valid;
}

int characterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, startsCharacter));
}

std::string firstCharacters(std::string_view text, int count) {
    return {text.begin(), std::ranges::find_if(text, [&](char byte) { return startsCharacter(byte) && count-- <= 0; })};
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isUnreserved(byte)) {
            encoded += static_cast<char>(byte);
        } else {
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

}  // namespace kovira
