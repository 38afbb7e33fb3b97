#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/shell/scheduler.h"
#include "host/support/fixed_pitch_engine.h"
#include "host/support/scripted_pictures.h"
#include "host/view/stack.h"
#include "host/view/stage.h"
#include "host/view/touch_tracker.h"

namespace kovira {

/// A window without a shell, for tests of views. Like the shell, it lays out after each of its scheduler's tasks.
class TestStage : public Stage {
public:
    explicit TestStage(Size size = {300, 600}, Platform platform = Platform::IOS);
    ~TestStage() override;

    /// Adds a view to the root, and lays out.
    void show(const ViewHandle& view);
    /// Lays out until nothing asks for it any more.
    void layOut();
    void tap(Point point);
    ZStack& root() { return root_; }
    TouchTracker& finger() { return finger_; }
    /// The texts of the exceptions that ended callbacks.
    const std::vector<std::string>& errors() const { return errors_; }

    Platform platform() const override { return platform_; }
    FixedPitchEngine& textEngine() override { return textEngine_; }
    ScriptedPictures& pictures() override { return pictures_; }
    Scheduler& scheduler() override { return scheduler_; }
    /// Throws: there is no page here.
    Context& context() override;
    void requestLayout() override { needsLayout_ = true; }
    void requestPaint() override {}
    void run(const std::function<void()>& callback) override;
    void retain(std::shared_ptr<void> object) override { retained_.push_back(std::move(object)); }
    void enrol(Node& node) override;
    void setFocus(InputNode* input) override;
    InputNode* focusedInput() const override { return focused_; }

private:
    Size size_;
    Platform platform_;
    Scheduler scheduler_{0};
    FixedPitchEngine textEngine_;
    ScriptedPictures pictures_;
    TouchTracker finger_{scheduler_};
    std::vector<std::shared_ptr<void>> retained_;
    std::vector<std::weak_ptr<Node>> enrolled_;
    std::vector<std::string> errors_;
    InputNode* focused_ = nullptr;
    bool needsLayout_ = false;
    ZStack root_;
};

}  // namespace kovira
