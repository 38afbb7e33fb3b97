#include "pages/postinteraction/feedcomment/cell/comment_cell.h"

#include "pages/common/name_line.h"
#include "pages/postinteraction/feedcomment/cell/school_suffix.h"
#include "pages/postinteraction/feedcomment/page/page_source.h"
#include "pages/postinteraction/like_views.h"

namespace kovira::postinteraction::feedcomment {

void CommentCell::build(Cell cell) {
    const auto line = [](HStack labels) { return labels.alignChildren(CenterVertical).size(MatchParent, 18); };
    // Of the time and the school, the longer is cut first, so that a long one never pushes the other out of the line.
    cell.add(HStack{
        ivAvatar_,
        VStack{line(nameLine(tvName_, asUserTag(tvStatus_, 2, 4))), tvComment_.width(MatchParent).margins(2, 0, 7, 0),
               line(HStack{tvTime_, tvSchool_, tvReply_.marginLeft(8).priority(1)}.longestGivesFirst())}
            .weight(1)
            .marginLeft(8)}
                 .width(MatchParent)
                 .padding(0, 60, 25, SIDE_MARGIN));
}

void CommentCell::fillData(const Map& data, std::string_view pageSource) {
    const Map user = data.map("user");
    const std::string label = data.text("userLabel");
    ivAvatar_.url(user.text("avatar")).onTap([this, data, source = getProfileSoruce(pageSource).comment] {
        openProfile(data.text("avatarGoto"), source);
    });
    tvName_.text(user.text("name"));
    tvStatus_.text(label).gone(label.empty());
    tvComment_.text(data.text("content"));
    tvTime_.text(data.text("timeDesc"));
    tvSchool_.text(schoolSuffix(user));
    tvReply_.gone(data.number("canReply") == 0);
}

/// Unlike other avatars, this one replaces a source that the server named.
void CommentCell::openProfile(const std::string& avatarGoto, std::string_view source) {
    Route route = Route::parse(avatarGoto);
    route.param.put("source", source);
    context_.navigator().open(route);
}

}  // namespace kovira::postinteraction::feedcomment
