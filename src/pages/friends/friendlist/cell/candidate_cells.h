#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::friends::friendlist {

/// Someone who may become a friend, with a button for yes and one for no. What they do is the page's business.
class CandidateCell : public Row {
public:
    using Action = std::function<void(const Map& row)>;

    void init(Cell cell, const Action& agreeClick, const Action& disagreeClick);

protected:
    CandidateCell(Context& context, const Label& nameView, const Label& textView);

    void show(const Map& row, std::string_view agreeTitle, std::string_view disagreeTitle, const char* profileSource);

private:
    Context& context_;
    Map data_;
    HStack profileEntryView_;
    Avatar avatarView_{50};
    Label nameView_;
    Label textView_;
    Label agreeView_ = accentButton().font(14).size(51, 40);
    Label disagreeView_ = plainButton().font(14).size(51, 40);
};

/// An entry of "新的朋友": what the server says about the request stands out, under the name.
class ApplicantCell : public CandidateCell {
public:
    explicit ApplicantCell(Context& context);

    void fillData(const Map& row);
};

/// An entry of "朋友推荐": the name stands out, over the reason.
class RecommendCell : public CandidateCell {
public:
    explicit RecommendCell(Context& context);

    void fillData(const Map& row);
};

}  // namespace kovira::friends::friendlist
