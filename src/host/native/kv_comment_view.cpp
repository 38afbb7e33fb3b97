#include "host/native/kv_comment_view.h"

#include <utility>

#include "host/native/comment_bar.h"
#include "host/shell/context.h"

namespace kovira {

using Options = CommentBar::Options;

KVCommentView::KVCommentView(Context& context) : KVCommentView(context.make<CommentBar>()) {}

KVCommentView::KVCommentView(CommentBar& bar) : Styled(bar.root()), bar_(&bar) {}

KVCommentView& KVCommentView::setText(std::string_view text) {
    bar_->input().text(text);
    return *this;
}

std::string KVCommentView::getText() const {
    return bar_->input().text();
}

KVCommentView& KVCommentView::setPlaceholder(std::string_view text) {
    bar_->input().placeholder(text);
    return *this;
}

KVCommentView& KVCommentView::setMaxLength(int characters) {
    bar_->set(&Options::maxLength, characters);
    return *this;
}

KVCommentView& KVCommentView::setTextViewBackgroundColor(Color color) {
    bar_->set(&Options::fieldColor, color);
    return *this;
}

KVCommentView& KVCommentView::setOriginBackgroundColor(Color color) {
    bar_->set(&Options::restingColor, color);
    return *this;
}

KVCommentView& KVCommentView::setResponderBackgroundColor(Color color) {
    bar_->set(&Options::typingColor, color);
    return *this;
}

KVCommentView& KVCommentView::setOverlayViewColor(Color color) {
    bar_->set(&Options::dimmingColor, color);
    return *this;
}

KVCommentView& KVCommentView::setHasShowSendIcon(bool value) {
    bar_->set(&Options::showsSendIcon, value);
    return *this;
}

KVCommentView& KVCommentView::setHasSendAutoDismiss(bool value) {
    bar_->set(&Options::dismissesOnSend, value);
    return *this;
}

KVCommentView& KVCommentView::setHasShowSendTextBtn(bool value) {
    bar_->set(&Options::showsSendText, value);
    return *this;
}

KVCommentView& KVCommentView::setHasShowContentCount(bool value) {
    bar_->set(&Options::showsCount, value);
    return *this;
}

KVCommentView& KVCommentView::setHasContentEmpty(bool value) {
    bar_->set(&Options::sendsBlankText, value);
    return *this;
}

KVCommentView& KVCommentView::hasShowGradualShade(bool value) {
    bar_->set(&Options::showsShade, value);
    return *this;
}

KVCommentView& KVCommentView::setSendCommentCallback(std::function<void(const std::string&)> callback) {
    bar_->set(&Options::onSend, std::move(callback));
    return *this;
}

KVCommentView& KVCommentView::setBeginShowKeyboardCallback(std::function<void()> callback) {
    bar_->set(&Options::onShow, std::move(callback));
    return *this;
}

KVCommentView& KVCommentView::setBeginDismissKeyboardCallback(std::function<void()> callback) {
    bar_->set(&Options::onDismiss, std::move(callback));
    return *this;
}

void KVCommentView::showKeyboard() {
    bar_->showKeyboard();
}

void KVCommentView::dismissKeyboard() {
    bar_->dismissKeyboard();
}

void KVCommentView::moveComment(const ViewHandle& list, const ViewHandle& anchor) {
    bar_->keepInSight(list, anchor);
}

}  // namespace kovira
