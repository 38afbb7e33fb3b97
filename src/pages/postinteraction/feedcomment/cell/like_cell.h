/*
 * Adapts the shared LikeRow to this sheet: init fixes the profile source for likes from the page
 * source, and fillData joins time and school into one text for each like shown.
 */
#pragma once

#include "pages/postinteraction/feedcomment/cell/school_suffix.h"
#include "pages/postinteraction/feedcomment/page/page_source.h"
#include "pages/postinteraction/like_views.h"

namespace kovira::postinteraction::feedcomment {

/// One like, with the liker's tag and school.
class LikeCell : public LikeRow {
public:
    using LikeRow::LikeRow;

    void init(Cell cell, std::string_view pageSource) { layOut(cell, getProfileSoruce(pageSource).like); }
    void fillData(const Map& like) {
        show(like, like.text("userLabel"), like.text("timeDesc") + schoolSuffix(like.map("user")));
    }
};

}  // namespace kovira::postinteraction::feedcomment
