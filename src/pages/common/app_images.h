#pragma once

#include <string>
#include <string_view>

// The pictures that many pages show. Each gives an address for `Image::url` or `Image::placeholder`.

namespace kovira {

class Context;

// These ship with the app, under another name on each platform.

std::string defaultAvatar(const Context& context);
/// The user's own avatar, unless its address is empty.
std::string avatarOrDefault(const Context& context, std::string_view avatar);
/// What a post's tile shows until its picture has loaded.
std::string loadingPlaceholder(const Context& context);

/// The white cross that closes a sheet.
std::string closeIcon();
inline constexpr double CLOSE_ICON_SIDE = 22;
/// Closes a page from its title bar. The picture brings its own margin.
std::string barCloseIcon();
/// Marks the tile of a post that not everyone may see.
std::string lockIcon();
/// The mark of a row that can be chosen.
std::string selectIcon(bool isSelected);

}  // namespace kovira
