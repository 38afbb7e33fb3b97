/*
 * Opens the list of setting groups and the sheet of one group's switches, flips switches, and
 * checks the requests sent, the events posted and the texts shown. A flip sends an update, and
 * once that is accepted the sheet posts the changed group, which the list takes over without
 * asking the server again. Replies have to be set before the page or the flip that asks for them.
 */
#include "support/page_test.h"

namespace kovira {
namespace {

constexpr const char* LIST = "/ext2/kovira/user/setting/list";
constexpr const char* UPDATE = "/ext2/kovira/user/setting/update";
constexpr const char* GROUP_CHANGED = "UpdateSwitchStateAction";
constexpr const char* SETTING_CHANGED = "GeneralSettingsSwitchStateAction";

// Serves as list entry, sheet input and event payload alike, so a test can compare whole maps. The
// key is a Value because tests pass text, a number or nothing at all.
Map group(const Value& key, std::string_view title, const Value& value = 0) {
    return {
        {"key", key}, {"title", title}, {"children", Array{Map{{"key", "k"}, {"title", "开关"}, {"value", value}}}}};
}

class Switches : public PageTest {
protected:
    void openGroups() { open("PersonalCenter/generalSettingsIndexNuv"); }
    void openGroups(const Array& groups) {
        server.reply(LIST, ok(Map{{"generalSettings", groups}}));
        openGroups();
    }
    void openSwitches(const Map& group) {
        open("PersonalCenter/secondaryGeneralSettingsIndexNuv", {.extraInitMap = group});
    }

    /// A switch has no text: it stands at the right end of its row.
    void flip(std::string_view title) { tapAt({346, boxOf(title).bottom()}); }

    std::vector<std::int64_t> valuesSent() const {
        std::vector<std::int64_t> values;
        for (const Map& params : server.requests(UPDATE)) {
            // A request without a value shows up as -1, which can't be mistaken for off (0) or on
            // (1).
            values.push_back(params.integer("value", -1));
        }
        return values;
    }
};

TEST_F(Switches, AFlipHoldsWhenTheGroupAndTheListAreOpenedAgain) {
    openGroups();
    // Three visits send 1, 0, 1 and leave the switch on, so the flip after reopening sends 0 only
    // if that state was kept.
    for (int visit = 1; visit <= 3; ++visit) {
        tap("隐私设置");
        flip("隐藏我的学校");
        back();
    }
    EXPECT_EQ(server.count(LIST), 1);
    back();
    openGroups();
    tap("隐私设置");
    flip("隐藏我的学校");
    EXPECT_THAT(valuesSent(), ElementsAre(1, 0, 1, 0));
}

TEST_F(Switches, TheWholeGroupGoesToItsSheetAndComesBackSaved) {
    native().options().configGroups[67] = {{"Intranet_environment", "1"}};
    // Only the number 1 is on.
    openGroups({group("a", "甲"), group(7, "乙", "1")});
    tap("乙");
    EXPECT_THAT(opened("goto_zyl_page"),
                ElementsAre(Map{{"source", "PersonalCenter"},
                                {"url",
                                 "https://test-pages.kovira.example/fep/vaku/KoviraZylProject/PersonalCenter/v-/4.x/"
                                 "sources/secondaryGeneralSettingsIndexNuv.zyl?_bid=1003512"},
                                {"extraInitMapStr", toJson(group(7, "乙", "1"))},
                                {"showType", "present"},
                                {"pIndicator", "1"}}));
    // The value came as the text "1", which counts as off, so this flip sends the number 1 and not
    // 0.
    flip("开关");
    EXPECT_THAT(server.requests(UPDATE), ElementsAre(Map{{"key", "k"}, {"value", 1}}));
    EXPECT_EQ(journal.events.at(0).name, GROUP_CHANGED);
    EXPECT_THAT(posted(GROUP_CHANGED), ElementsAre(Map{{"event_msg", Map{{"params", group(7, "乙", 1)}}}}));
    EXPECT_THAT(posted(SETTING_CHANGED),
                ElementsAre(envelope(15, Map{{"typeKey", 7}, {"itemKey", "k"}, {"itemValue", 1}})));
}

TEST_F(Switches, ALongNameWrapsAndItsRowGrows) {
    const std::string name = "允许通过手机号、学校和共同朋友把我推荐给可能认识的人";
    startOn(Platform::Android, {320, 568});
    openSwitches({{"title", "隐私设置"},
                  {"children", Array{Map{{"key", "a"}, {"title", name}}, Map{{"key", "b"}, {"title", "短"}}}}});
    // A name running over a fixed row could pass the height check, so the next row must also start
    // no higher than the name ends.
    EXPECT_GT(boxOf(name).height, 2 * 16);
    EXPECT_LE(boxOf(name).bottom(), boxOf("短").y);
}

TEST_F(Switches, AFailedSaveSetsTheSwitchBack) {
    openSwitches(group("a", "甲"));
    server.reply(UPDATE, refusal(1, "稍后再试"));
    flip("开关");
    server.drop(UPDATE);
    flip("开关");
    EXPECT_THAT(toasts(), ElementsAre("稍后再试", "网络异常"));
    EXPECT_THAT(journal.events, IsEmpty());
    EXPECT_FALSE(isLoading());

    server.restore(UPDATE);
    flip("开关");
    // Every flip turned the switch on, from where it stood before.
    EXPECT_THAT(valuesSent(), ElementsAre(1, 1, 1));
    EXPECT_THAT(posted(GROUP_CHANGED), SizeIs(1));
}

TEST_F(Switches, AnItemWithoutAKeySendsNothing) {
    // The second child is no map at all and must not keep the first from being shown.
    openSwitches({{"children", Array{Map{{"title", "开关"}}, "not an item"}}});
    flip("开关");
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_FALSE(isLoading());
}

TEST_F(Switches, AChangedGroupReplacesThatOfItsKeyOrElseTheOneOpenedLast) {
    openGroups({group("a", "甲"), group("b", "乙")});
    post(GROUP_CHANGED, {{"params", group({}, "太早")}});
    // The key matches a row, yet before any group has been opened the event changes nothing.
    post(GROUP_CHANGED, {{"params", group("b", "还没打开")}});
    EXPECT_THAT(texts(), ElementsAre("通用设置", "甲", "乙"));
    tap("乙");
    back();
    post(GROUP_CHANGED);
    post(GROUP_CHANGED, {{"params", group("c", "陌生")}});
    // 乙 was opened last, but the key "a" matches 甲 and wins. The keyless group further down falls
    // back to 乙.
    post(GROUP_CHANGED, {{"params", group("a", "新甲")}});
    EXPECT_THAT(texts(), ElementsAre("通用设置", "新甲", "乙"));

    post(GROUP_CHANGED, {{"params", group({}, "新乙")}});
    EXPECT_THAT(texts(), ElementsAre("通用设置", "新甲", "新乙"));
}

TEST_F(Switches, AFailedListStaysEmptyAndSaysWhy) {
    // The refusal carries a group too, which must not be shown.
    server.reply(LIST, refusal(1, "维护中", Map{{"generalSettings", Array{group("a", "甲")}}}));
    openGroups();
    EXPECT_THAT(texts(), ElementsAre("通用设置"));
    server.drop(LIST);
    openGroups();
    EXPECT_THAT(toasts(), ElementsAre("维护中", "网络错误"));
    EXPECT_FALSE(isLoading());
}

}  // namespace
}  // namespace kovira
