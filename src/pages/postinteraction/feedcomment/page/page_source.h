#pragma once

#include <string_view>

namespace kovira::postinteraction::feedcomment {

// The screens from which the sheet is opened.
// NOLINTBEGIN(readability-identifier-naming): named after the texts that the native app sends.
inline constexpr std::string_view PAGE_albumFeedDetail = "albumFeedDetail";
inline constexpr std::string_view PAGE_profileFeedDetail = "profileFeedDetail";
inline constexpr std::string_view PAGE_singleFeedDetail = "singleFeedDetail";
inline constexpr std::string_view PAGE_school = "school";
// NOLINTEND(readability-identifier-naming)

/// The `source` of a profile that is opened from each of the two lists.
struct ProfileSource {
    std::string_view comment;
    std::string_view like;
};

constexpr ProfileSource getProfileSoruce(std::string_view pageSource) {
    if (pageSource == PAGE_albumFeedDetail)
        return {"album_feed_detail_comment_list_avatar", "album_feed_detail_like_list_avatar"};
    if (pageSource == PAGE_profileFeedDetail)
        return {"profile_feed_detail_comment_list_avatar", "profile_feed_detail_like_list_avatar"};
    if (pageSource == PAGE_singleFeedDetail)
        return {"single_feed_detail_comment_list_avatar", "single_feed_detail_like_list_avatar"};
    if (pageSource == PAGE_school)
        return {"school_feed_detail_comment_list_avatar", "school_feed_detail_like_list_avatar"};
    return {};
}

}  // namespace kovira::postinteraction::feedcomment
