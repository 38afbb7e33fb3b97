#pragma once

#include "host/shell/http_client.h"
#include "host/view/text_input.h"
#include "pages/common/kit.h"
#include "pages/common/next_view.h"

namespace kovira::signin::login {

/// The screen of both SMS pages: a way back, a title, a row with an input for digits, and the next button.
class SmsForm {
public:
    struct Content {
        std::string title;
        // What stands before and after the input in its row, and below that row.
        View leading;
        View trailing;
        View footer;
        std::function<void()> onNext;
    };

    SmsForm(Context& context, std::string_view placeholder, int maxLength);

    /// Adds the screen to the window, and raises the keyboard once the page has slid in.
    void build(Content content);
    const std::string& text() const { return input_.text(); }

private:
    View buildBack();
    View buildInput(Content& content);

    Context& context_;
    TextInput input_;
    NextView next_{context_};
};

/// Asks the server to text a code to the number. Ends with whatever happened, a call without an answer too.
void sendSmsCode(Context& context, std::string_view phoneNumber, HttpClient::Completion onEnd);
/// Tells the user why no code was sent.
void showSendFailure(Context& context, const HttpResult& result);

}  // namespace kovira::signin::login
