#pragma once

#include "pages/common/kit.h"

namespace kovira::groups::addgroup {

/// The invitation into a room. Its one button joins, after giving a user without a school the room's school.
class AddGroupPage {
public:
    explicit AddGroupPage(Context& context) : context_(context) {}

    void build();

private:
    void initView();
    void initEvent();
    /// The centred label of one of the input's texts.
    Label inputLabel(std::string_view key) const;
    Map getLogMap() const;

    void clickButton();
    void updateSchool();
    void joinGroup();
    void postSaveCompleteNotification();

    Context& context_;
    /// Shows nothing itself, and a call that brings no answer reaches no callback.
    BaseHttpHelper httpHelper_{context_, BaseHttpHelper::NoAnswer::Silent};
    Map extraData_ = context_.window().extraInitMap();
    std::string source_ = extraData_.text("source");
    std::string groupId_ = extraData_.text("groupId");
    std::string groupSchoolId_ = extraData_.text("groupSchoolId");
    bool hasSchool_ = !extraData_.text("mySchoolId").empty();
    /// The school was saved here. The other pages are told when this one goes away.
    bool postUpdateSchoolEvent_ = false;
};

}  // namespace kovira::groups::addgroup
