#pragma once

#include "host/shell/http_client.h"
#include "host/view/text_input.h"
#include "pages/common/kit.h"

namespace kovira::signin::login {

/// Where a new user sets an avatar and a nickname, which Android lets one skip. The invite step or home follows.
class RegisterPage {
public:
    explicit RegisterPage(Context& context) : context_(context) {}

    void create();

private:
    View getContentView();
    View getNameContainerView();
    View getConfirmBtn();

    void setAvatar(const Map& upload);
    void confirm();
    void profileSubmit(const std::string& name);
    void profileSkip(const std::string& name);
    void showFailure(const HttpResult& result);
    void regGuide();
    void openShare(const Map& guide);

    Context& context_;
    HttpClient httpClient_{context_};
    Image avatarView_{hostImage("/s1/u/ggicigjjh/register_avatar.png")};
    TextInput editeTextView_;
    // Of the last upload. The server knows the avatar by its file name.
    std::string fileName_;
    std::string avatarUrl_;
};

}  // namespace kovira::signin::login
