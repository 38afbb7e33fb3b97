#pragma once

#include "pages/common/name_editor.h"

namespace kovira::personal::personalcenter {

struct BlockingRequest;

/// Edits the user's own nickname or, when the opener asks for it, the remark that the user gives a friend.
class KVChangeUserName {
public:
    explicit KVChangeUserName(Context& context) : context_(context) {}

    void build();

private:
    NameEditor::Options userNameMode();
    NameEditor::Options noteNameMode();
    void saveUserName(const std::string& name);
    void saveNoteName(const std::string& remark);
    /// After a success, calls back and closes the page.
    void trySave(const BlockingRequest& request, std::function<void()> updateDone);
    void userNameUpdateDone(const std::string& name);

    Context& context_;
    Map urlParams_ = context_.window().urlParams();
};

}  // namespace kovira::personal::personalcenter
