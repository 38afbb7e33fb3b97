#pragma once

#include <cstdint>

#include "pages/common/kit.h"

namespace kovira::postinteraction::feedcomment {

inline constexpr int BUNDLE_ID = 1003806;

/// How a list tells the sheet the number for its tab.
using CountCallback = std::function<void(std::int64_t count)>;

/// A page of the reply's rows as both lists show them, its first lowest, each a map.
Array lastFirst(const Array& rows);

/// What the two lists of the sheet share. Used through `Context::instance`.
class FeedCommentTools {
public:
    explicit FeedCommentTools(Context& context) : context_(context) {}

    /// On iOS, pulling this list down closes the sheet.
    void closeOnPull(List& list);
    /// Shows `count` new rows, `height` high together, above the list's first. The rows in view stay still.
    void showRowsOnTop(List& list, int count, double height) const;

private:
    void iOSScrollCloseCallback(double offset);

    Context& context_;
    /// The sheet is embedded in a page of the native app, which does the closing.
    bool isSubView_ = context_.window().extraInitMap().integer("isSubView") == 1;
    bool isQuit_ = false;
};

}  // namespace kovira::postinteraction::feedcomment
