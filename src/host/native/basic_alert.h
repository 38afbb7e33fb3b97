#pragma once

#include <functional>
#include <string>

namespace kovira {

class Context;

/// The platform's own confirmation.
///
///     BasicAlert{.title = "退出登录？", .onConfirm = [this] { logout(); }}.show(context);
struct BasicAlert {
    void show(Context& context) const;

    std::string title;
    std::string message;
    std::string cancel = "取消";
    std::string confirm = "确认";
    std::function<void()> onCancel;
    std::function<void()> onConfirm;
};

}  // namespace kovira
