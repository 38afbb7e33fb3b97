#pragma once

#include "host/view/text_input.h"
#include "pages/common/kit.h"
#include "pages/common/next_view.h"

namespace kovira::groups::creategroup {

/// Asks for a name, creates a room of that name, and gives way to it.
class CreatePage {
public:
    explicit CreatePage(Context& context) : context_(context) {}

    void build();

private:
    View buildInput();
    View buildNext();
    void showLength(int count);
    void submit();
    void handleReply(const HttpResult& result);

    Context& context_;
    HttpClient http_{context_};
    TextInput inputView_ = TextInput().font(ROW_TITLE).placeholder("请输入聊天室名称").cursorColor(ACCENT);
    Label tvTextLength_ = Label().font(14).color(TEXT_FAINT);
    Label tvSubmit_ = Label("提交").font(BUTTON).align(Center).size(90, 50).radius(12).marginRight(19);
    NextView nextView_{context_, tvSubmit_};
};

}  // namespace kovira::groups::creategroup
