#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::postinteraction::feedcomment {

/// One comment. The avatar leads to its writer's profile; every other touch is the list's.
class CommentCell : public Row {
public:
    static constexpr Font FONT{14};
    static constexpr int MAX_LINES = 10;
    /// What the row takes beside the comment's text. The list estimates heights by it, so `build` must agree.
    static constexpr Size TRIM{15 + 40 + 8 + 60, 18 + 2 + 7 + 18 + 25};

    explicit CommentCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void fillData(const Map& data, std::string_view pageSource);
    /// What stays in sight while this comment is answered.
    View itemView() const { return tvTime_; }

private:
    void openProfile(const std::string& avatarGoto, std::string_view source);

    Context& context_;
    Image ivAvatar_ = roundImage(40);
    Label tvName_ = Label().font(13).medium().color(TEXT_SECONDARY);
    Label tvStatus_;
    Label tvComment_ = Label().font(FONT).lines(MAX_LINES);
    Label tvTime_ = Label().font(12).color(TEXT_FAINT);
    Label tvSchool_ = Label().font(12).color(TEXT_FAINT);
    Label tvReply_ = Label("回复").font(12).bold().color(TEXT_SECONDARY);
};

}  // namespace kovira::postinteraction::feedcomment
