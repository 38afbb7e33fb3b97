#pragma once

#include "pages/common/avatar.h"
#include "pages/common/kit.h"

namespace kovira::notifications {

/// Whether a status that is 1 unless the server says otherwise is 1. A text, even "1", says otherwise.
bool isOneOrMissing(const Map& record, std::string_view status);

/// What every notification shows: who at the left, what and when in the middle, and the post at the right.
class BaseCellView {
public:
    explicit BaseCellView(Context& context) : context_(context) {}
    BaseCellView(const BaseCellView&) = delete;
    BaseCellView& operator=(const BaseCellView&) = delete;
    virtual ~BaseCellView() = default;

    void init(Cell cell);
    virtual void fillData(const Map& record);

    /// The notification's text, in the look of `asPlainDesc` until a row changes it.
    Label& desc() { return tvDesc_; }
    /// A tap action that opens a route of the server's as it came.
    std::function<void()> opening(std::string routeText) const;

protected:
    /// What stands under the text.
    virtual View buildBottom(Label time) { return time; }

private:
    View buildTextContainer();
    void fillTitle(const Map& record);
    void fillTag(const Map& tag);
    void fillFeed(const Map& record);

    Context& context_;
    Image ivAvatar_ = roundImage(40);
    VStack textContainer_;
    Label tvName_ = Label().font(14).medium().color(TEXT_SECONDARY).lines(0);
    Label nameLabel_ = Label().color(WHITE.withAlpha(0.7)).background(OUTLINE);
    Label tvDesc_;
    Label tvDescTag_;
    Label tvTime_ = Label().font(12).color(TEXT_FAINT);
    ZStack feedContainer_;
    Image ivFeed_ = Image().size(40, 40).radius(10);
    Image ivVideo_ = Image(hostImage("/s1/u/ehbehgfg/ic_video.png")).size(15, 15);
};

/// Gives a label the ordinary look of a notification's text, whatever look it had.
Label& asPlainDesc(Label& label);

}  // namespace kovira::notifications
