#pragma once

namespace kovira {

class Context;

/// Closes a page that the host shows as a dialog.
class DialogClose {
public:
    /// How it closes on Android. On iOS it is always the navigator that closes.
    enum class OnAndroid { AskHost, Navigator };

    explicit DialogClose(Context& context, OnAndroid rule = OnAndroid::AskHost) : context_(context), rule_(rule) {}

    void closeSelf() const;

private:
    Context& context_;
    OnAndroid rule_;
};

}  // namespace kovira
