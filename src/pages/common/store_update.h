#pragma once

namespace kovira {

class Context;

/// What an upgrade button does: `context.instance<StoreUpdate>().clickBottomBtn()`. The page stays open.
class StoreUpdate {
public:
    explicit StoreUpdate(Context& context) : context_(context) {}

    void clickBottomBtn() const;
    /// Opens the app's page in the App Store. On a host too old for that, it tells the user to go there.
    void iOSClick() const;

private:
    void androidClick() const;

    Context& context_;
};

}  // namespace kovira
