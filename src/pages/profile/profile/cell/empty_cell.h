#pragma once

#include "pages/profile/profile/profile_helper.h"

namespace kovira::profile::profile {

/// An illustration over one line that says why there are no posts to see.
class EmptyCell : public Row {
public:
    explicit EmptyCell(Context& context) : helper_(context.instance<ProfileHelper>()) {}

    void init(Cell cell);
    void fillData(std::string_view content) { tvEmpty_.text(content); }

private:
    const ProfileHelper& helper_;
    Label tvEmpty_ = Label("没有可查看的Kovira").font(14).color(TEXT_DISABLED);
};

}  // namespace kovira::profile::profile
