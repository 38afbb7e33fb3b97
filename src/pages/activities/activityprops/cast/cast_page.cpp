/*
 * Supplies the parts from which the cast screens are put together, all on one content view. A
 * screen calls show first, which puts that view in the window, and then adds notices, bottom text
 * and buttons in the order in which they stand.
 */
#include "pages/activities/activityprops/cast/cast_page.h"

#include "pages/activities/activityprops/home/extract_props_page.h"

namespace kovira::activities::activityprops {

using props::NoticeView;

void CastPage::show(const TransitionView::Content& pair) {
    context_.window().add(
        contentView_.add(props::InfoView(data_).marginTop(28), TransitionView(context_, pair).marginTop(30)));
}

TransitionView::Content CastPage::pendingPair() const {
    return {.leftImg = data_.text("imgSmall"),
            .leftOverlay = data_.text("propsCover"),
            .leftPropIcon = data_.text("propIcon"),
            .leftPropText = data_.text("preEffectText"),
            .rightImg = hostImage(props::MERGE_PLACEHOLDER_IMG)};
}

// The number in a key counts the lines added, not their meaning. In a transfer the camera line is
// the second and reads "notice2"; in other casts it is the first and reads "notice1". The server's
// `checked` overrides the default mark, and only a 1 gives the right mark.
void CastPage::handleNotice(const Map& texts, bool isPostChanged) {
    VStack notices;
    int line = 0;
    const auto addNotice = [&](bool checkedByDefault, std::string_view defaultText) {
        const Map notice = texts.map("notice" + std::to_string(++line));
        const bool checked = notice.has("checked") ? notice.integer("checked") == 1 : checkedByDefault;
        notices.add(NoticeView(context_, checked ? NoticeView::Mark::Right : NoticeView::Mark::Wrong,
                               notice.text("text", defaultText)));
    };

    if (textHelper_.isTransfer()) addNotice(true, "你的魔法效果已转移");
    addNotice(true, "TA的相机已被施法");
    addNotice(isPostChanged, isPostChanged ? "本条Kovira已被施法" : "Kovira施法失败");
    // The weight gives the notices the room that is left, so what is added after them sits at the
    // bottom.
    contentView_.add(notices.alignChildren(CenterVertical).spacing(10).width(MatchParent).weight(1));
}

void CastPage::addBottomText(const Map& texts) {
    contentView_.add(props::newBottomText(texts.text("subtitle", "朋友看到后 8小时 将自动解除")));
}

void CastPage::addButtons(View buttons) {
    contentView_.add(buttons.marginTop(12).marginBottom(props::BUTTON_GAP));
}

void CastPage::gotoHomePage() {
    contentView_.removeFromParent();
    context_.make<ExtractPropsPage>().build({});
}

}  // namespace kovira::activities::activityprops
