/*
 * Builds the header card once and refills its views from each profile that comes. The row of
 * actions waits for the first `setData`, which learns from `relation` whose profile it is. That
 * answer stays in `isSelf_` and steers what the school line offers. `showSchoolTip` looks at
 * whether that line is hidden, so it belongs after `setData`.
 */
#include "pages/profile/profile/cell/info_cell.h"

#include "host/native/preferences.h"
#include "pages/common/app_images.h"
#include "pages/profile/profile/cell/me_info_child_cell.h"
#include "pages/profile/profile/cell/other_info_child_cell.h"

namespace kovira::profile::profile {
namespace {

constexpr double AVATAR_SIZE = 90;
/// "1" once the school tip has been shown.
constexpr const char* KEY_SCHOOL_TIP_SHOWN = "showSchoolTop";
constexpr double SCHOOL_TIP_SECONDS = 3;

/// One line on what connects the two users.
class RecommendReasonCell : public Row {
public:
    // `InfoCell::setData` multiplies this by the number of tags, so the list's height is right
    // only while `build` gives each row this same height.
    static constexpr double HEIGHT = 24;

    void build(Cell cell) {
        cell.add(HStack{ivIcon_, tvDes_}.spacing(6).alignChildren(CenterVertical).size(MatchParent, HEIGHT));
    }
    void fillData(const Map& tag) {
        ivIcon_.url(tag.text("icon"));
        tvDes_.text(tag.text("text"));
    }

private:
    Image ivIcon_ = Image().size(17, 17);
    Label tvDes_ = Label().font(CAPTION).color(TEXT_FAINT);
};

}  // namespace

void InfoCell::build(Cell cell) {
    cell.add(root_
                 .add(reminder_.build().height(40).gravity(Right).margins(24, 5, 0, 0), newUserRow(),
                      newRequestBubble(), newRecommendList())
                 .width(context_.instance<ProfileHelper>().cardWidth)
                 .marginLeft(ProfileHelper::CARD_INSET));
}

void InfoCell::setData(const Map& profile) {
    // Made only once, and before `fillSchool`, which reads the `isSelf_` set here. A later profile
    // with another `relation` keeps the first row of actions.
    if (!actionRow_) addActionRow(profile.text("relation") == RELATION_SELF);
    actionRow_->setData(profile);

    fillReminder(profile);
    fillAvatar(profile.map("userinfo"));
    nameView_.text(profile.map("userinfo").text("name"));
    fillSchool(profile);

    const std::string reason = profile.text("inviteReason");
    tvRequestText_.text(reason);
    requestTextRoot_.gone(reason.empty());

    relationTags_ = profile.array("relationTags");
    // The list does not scroll, so it must be tall enough for all its rows: 3 tags give 3 * 24 =
    // 72, and none give 0.
    recommendList_.height(relationTags_.size() * RecommendReasonCell::HEIGHT).reload();
}

void InfoCell::showSchoolTip(std::string_view text) {
    Preferences& preferences = context_.native().preferences();
    if (text.empty() || schoolView_.isGone() || preferences.get(KEY_SCHOOL_TIP_SHOWN, "") == "1") return;
    tip_ = showTip(context_, schoolView_, text, "帮你填写了学校");
    if (!tip_) return;
    // Saved only once a tip is really up, so a failed attempt leaves it to a later call.
    preferences.save(KEY_SCHOOL_TIP_SHOWN, "1");
    tip_->hideDelay(context_, SCHOOL_TIP_SECONDS);
}

void InfoCell::hideSchoolTip() {
    if (tip_) tip_->hide();
    tip_.reset();
}

View InfoCell::newUserRow() {
    headView_.placeholder(defaultAvatar(context_));
    schoolView_.add(tvSchool_, ivEditSchool_.marginLeft(3)).alignChildren(CenterVertical).onTap([this] {
        // The whole line takes the tap, but it leads on only while the edit icon shows.
        if (!ivEditSchool_.isGone()) gotoSchoolSearch();
    });
    fillSchoolView_.onTap([this] { gotoSchoolSearch(); });

    return HStack{headView_.size(AVATAR_SIZE, AVATAR_SIZE).round().marginRight(12),
                  VStack{nameView_, schoolView_, fillSchoolView_}.spacing(6).weight(1)}
        .alignChildren(CenterVertical)
        .width(MatchParent);
}

View InfoCell::newRequestBubble() {
    tvRequestText_.minWidth(AVATAR_SIZE).padding(15, 15, 15, 15).background({34, 34, 34}).radius(12);
    // The arrow starts at 9 and is 7 high, so it ends at 16, while the bubble starts at 15: they
    // overlap by 1 and leave no gap.
    return requestTextRoot_
        .add(Image(hostImage("/s1/u/ehbehgfg/top_arrow.png")).size(AVATAR_SIZE, 7).marginTop(9),
             tvRequestText_.marginTop(15))
        .width(MatchParent);
}

View InfoCell::newRecommendList() {
    const auto fill = [this](RecommendReasonCell& cell, int row) { cell.fillData(relationTags_.map(row)); };
    return recommendList_.scrolls(false)
        .rowCount([this] { return relationTags_.size(); })
        .cell<RecommendReasonCell>("recommend", fill)
        .width(MatchParent)
        .marginTop(15);
}

void InfoCell::addActionRow(bool isSelf) {
    isSelf_ = isSelf;
    if (isSelf) {
        actionRow_ = &context_.make<MeInfoChildCell>();
    } else {
        actionRow_ = &context_.make<OtherInfoChildCell>();
    }
    root_.add(actionRow_->build());
}

void InfoCell::fillReminder(const Map& profile) {
    Map remind = profile.map("remind");
    // An empty reminder is passed on as it is, without a `userId` that would make it look filled.
    if (!remind.empty()) remind.put("userId", profile.map("userinfo").text("userId"));
    reminder_.bindData(remind);
}

void InfoCell::fillAvatar(const Map& user) {
    const std::string avatar = user.text("avatar");
    const std::string large = user.text("avatarLarge");
    // The large picture is preferred; without one the avatar itself opens, and with neither the
    // tap does nothing.
    headView_.url(avatar).onTap([this, preview = large.empty() ? avatar : large] {
        if (!preview.empty()) context_.navigator().open({"KVImagePreviewPage", {{"img", preview}}});
    });
}

void InfoCell::fillSchool(const Map& profile) {
    const std::string school = profile.map("userinfo").map("school").text("name");
    tvSchool_.text(school);
    // With a school, its line shows. Without one, the own profile shows the picture that opens the
    // search, and another user's shows neither.
    schoolView_.gone(school.empty());
    ivEditSchool_.gone(!isSelf_ || profile.integer("canUpdateSchool") != 1);
    fillSchoolView_.gone(!isSelf_ || !school.empty());
}

void InfoCell::gotoSchoolSearch() {
    context_.navigator().open({"KVSchoolSearchPage", {{"source", "my_profile"}}});
}

}  // namespace kovira::profile::profile
