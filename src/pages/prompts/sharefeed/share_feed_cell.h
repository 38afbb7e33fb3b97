#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"
#include "pages/prompts/sharefeed/chat.h"

namespace kovira::prompts::sharefeed {

/// One chat. A tap offers to share the post into it.
class ShareFeedCell : public Row {
public:
    explicit ShareFeedCell(Context& context) : context_(context) {}

    void build(Cell cell);
    void fillData(const Chat& chat);

private:
    void confirm(const Chat& chat);
    void share(const Chat& chat);

    Context& context_;
    HStack root_;
    Image iconView_ = roundImage(50);
    Label nickLabel_ = Label().font(14);
};

}  // namespace kovira::prompts::sharefeed
