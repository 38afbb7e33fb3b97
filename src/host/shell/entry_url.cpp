/*
 * Takes an entry's folder, module and query out of an address. The text is cut up as views into
 * the caller's string, and parse() copies the pieces only when it builds its result, so nothing
 * returned depends on that string.
 */
#include "host/shell/entry_url.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/value/text.h"

namespace kovira {
namespace {

constexpr std::string_view FILE_ENDING = ".zyl";

/// What stands before and after the first separator.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char separator) {
    const std::size_t position = text.find(separator);
    if (position == std::string_view::npos) return {text, {}};
    return {text.substr(0, position), text.substr(position + 1)};
}

/// Leaves out empty pieces.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const auto [piece, rest] = cut(text, separator);
        if (!piece.empty()) pieces.push_back(piece);
        text = rest;
    }
    return pieces;
}

Map parseQuery(std::string_view query) {
    Map values;
    for (const std::string_view field : split(query, '&')) {
        const auto [key, value] = cut(field, '=');
        // Decoding comes after the cuts, so an encoded "&" or "=" stays part of its key or value.
        // A field without "=" gets an empty value.
        values.put(percentDecode(key), percentDecode(value));
    }
    return values;
}

/// Whether a segment of the path is one of those between the bundle's folder and the module's file.
bool isInsideBundle(std::string_view segment) {
    return segment == "v-" || segment == "sources" || segment.ends_with(".x");
}

}  // namespace

EntryUrl EntryUrl::parse(std::string_view url) {
    // The fragment goes first, so a "?" behind the "#" does not start a query.
    const auto [path, query] = cut(cut(url, '#').first, '?');
    const std::vector<std::string_view> segments = split(path, '/');
    if (segments.empty()) return {};

    const auto file = segments.end() - 1;
    // The search leaves out the file itself. Without a match `inside` equals `file`, and the
    // folder is then the segment right before the file.
    const auto inside = std::find_if(segments.begin(), file, isInsideBundle);
    // No segment stands before this one to serve as the folder.
    if (inside == segments.begin()) return {};

    std::string_view module = *file;
    if (module.ends_with(FILE_ENDING)) module.remove_suffix(FILE_ENDING.size());
    // In "project/shop/v-/1.x/sources/Main.zyl" `inside` is at "v-", so the folder is "shop" and
    // the module "Main".
    return {std::string(*(inside - 1)), std::string(module), parseQuery(query)};
}

}  // namespace kovira
