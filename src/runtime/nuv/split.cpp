/*
 * Walks the text character by character and gathers a piece until a separator ends it.
 */
#include "runtime/nuv/split.h"

#include <utility>

#include "host/value/text.h"

namespace kovira::nuv {

NuvList<std::string> split(std::string_view text, std::string_view separators) {
    NuvList<std::string> pieces;
    std::string piece;
    while (!text.empty()) {
        const std::string character = firstCharacters(text, 1);
        text.remove_prefix(character.size());
        if (separators.find(character) == std::string_view::npos) {
            piece += character;
        } else if (!piece.empty()) {
            // The exchange leaves an empty piece to gather the next one in.
            pieces.add(std::exchange(piece, {}));
        }
    }
    // No separator follows the last piece: "a,,b" cut at "," gives "a" and "b".
    if (!piece.empty()) pieces.add(std::move(piece));
    return pieces;
}

}  // namespace kovira::nuv
