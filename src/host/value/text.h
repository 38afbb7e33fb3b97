#pragma once

#include <string>
#include <string_view>

namespace kovira {

/// The text with each piece that is not UTF-8 replaced by U+FFFD, piece by piece as Unicode recommends.
std::string validUtf8(std::string_view text);

/// The length of a UTF-8 text in characters.
int characterCount(std::string_view text);

/// The first `count` characters, or all of a shorter text.
std::string firstCharacters(std::string_view text, int count);

/// A text as it stands in a URL's query.
std::string percentEncode(std::string_view text);
std::string percentDecode(std::string_view text);

}  // namespace kovira
