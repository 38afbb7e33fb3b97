#pragma once

#include "pages/common/kit.h"

namespace kovira::shouts {

/// The account setting under which friends' shouts play by themselves, as the guide and the prompt offer it.
class AutoListen {
public:
    /// The usage events name the opener's `source`, or this default.
    AutoListen(Context& context, std::string_view defaultSource);

    /// Asks the server, and closes the page once it has agreed.
    void switchOn();
    void logShowPage();
    void logOpenSettingPage(bool isPermitted);

private:
    void handleReply(const HttpResult& result);
    void storeSetting();

    Context& context_;
    HttpClient httpClient_{context_};
    std::string pageSource_;
};

/// The width of both pages' buttons.
inline double buttonWidth(const Context& context) {
    return context.device().screenWidth(375) - 2 * SIDE_MARGIN;
}

}  // namespace kovira::shouts
