#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/shell/bundle.h"
#include "host/shell/node_roll.h"
#include "host/shell/page_window.h"
#include "host/view/stage.h"

namespace kovira {

struct Destination;
class PageRuntime;
class Shell;

/// One window of the shell's stack. It is a part of its page's runtime, and lives as long.
class Window final : public PageWindow, public Stage {
public:
    Window(Shell& shell, PageRuntime& runtime, const Destination& destination);

    /// "<bundle folder>/<entry module>", or the name of the native app's page.
    const std::string& name() const { return name_; }
    /// 0 for a page of the native app.
    int bundleId() const { return bundleId_; }
    const Presentation& presentation() const { return presentation_; }
    /// Whether it hides all that lies beneath it.
    bool isOpaque() const;
    bool isBackKeyEnabled() const { return isBackKeyEnabled_; }
    /// Where it stands on the screen, at rest.
    Rect frame() const;
    /// The parent of the page's root views, as large as the window.
    Node& surface() const { return *surface_; }
    /// Hands a feed card new data.
    void updateView(const Map& data);

    // As the page sees it.
    Map urlParams() const override { return input_.urlParams; }
    Map extraInitMap() const override { return input_.extraInitMap; }
    void add(const ViewHandle& root) override;
    Size size() const override { return frame().size(); }
    Insets safeArea() const override;
    bool isClosed() const override { return isClosed_; }
    void setBackKeyEnabled(bool enabled) override { isBackKeyEnabled_ = enabled; }
    void endEditing() override;
    void onAppear(std::function<void()> callback) override;
    void onDisappear(std::function<void()> callback) override;
    void onDestroy(std::function<void()> callback) override;
    void onForeground(std::function<void()> callback) override;
    void onKeyboard(std::function<void(bool isShown, double height)> callback) override;
    void onKeyboardFrame(std::function<void(double oldHeight, double newHeight)> callback) override;
    void onUpdateView(std::function<void(const Map& data)> callback) override;

    // As its views see it.
    Platform platform() const override;
    TextEngine& textEngine() override;
    PictureSource& pictures() override;
    Scheduler& scheduler() override;
    Context& context() override;
    void requestLayout() override;
    void requestPaint() override;
    void run(const std::function<void()>& callback) override;
    void retain(std::shared_ptr<void> object) override;
    void enrol(Node& node) override { nodes_.enrol(node); }
    void setFocus(InputNode* input) override;
    InputNode* focusedInput() const override;

    // The rest is for the shell's own classes.

    PageRuntime& runtime() const { return runtime_; }
    /// One pass, if anything has changed. Tells whether it had.
    bool layOut();
    /// These two tell the page only of a change.
    void appear();
    void disappear();
    void enterForeground();
    /// The page hears of it after the running callback, as on a phone.
    void keyboardMoved(bool isShown);
    void markClosed() { isClosed_ = true; }
    /// Tells the page its last: the keyboard's going, disappear and destroy.
    void sayFarewell();
    /// Takes the views off the stage, and the page's callbacks off the window.
    void vacate();
    /// Lets go of the views, having dropped their callbacks.
    void dropViews();

private:
    enum class Presence { New, Appeared, Disappeared };

    /// A deque, so that a callback can add another without moving itself.
    template <class... Arguments>
    using Callbacks = std::deque<std::function<void(Arguments...)>>;

    struct Hooks {
        Callbacks<> appear;
        Callbacks<> disappear;
        Callbacks<> destroy;
        Callbacks<> foreground;
        Callbacks<bool, double> keyboard;
        Callbacks<double, double> keyboardFrame;
        Callbacks<const Map&> updateView;
    };

    template <class Callback, class... Arguments>
    void notify(const std::deque<Callback>& callbacks, const Arguments&... arguments);
    void reportKeyboard();

    Shell& shell_;
    PageRuntime& runtime_;
    std::string name_;
    int bundleId_;
    Presentation presentation_;
    PageInput input_;
    std::shared_ptr<Node> surface_;
    NodeRoll nodes_;
    Hooks hooks_;
    /// Showings (true) and hidings that the page has yet to hear of.
    std::vector<bool> keyboardMoves_;
    Presence presence_ = Presence::New;
    bool isLayoutRequested_ = true;
    bool isBackKeyEnabled_ = true;
    bool isClosed_ = false;
};

}  // namespace kovira
