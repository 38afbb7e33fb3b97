/*
 * Drives the runtime's helpers on a blank page and compares what the host has recorded: toasts,
 * posted events, errors and whether the page closed. The server's replies and the configuration
 * groups are set before the call that depends on them. Where a request or a close is under way,
 * settle() runs before the result is read. getToast() needs no page and is tested on plain maps.
 */
#include "host/shell/context.h"
#include "host/view/label.h"
#include "runtime/foundation/app_config_util.h"
#include "runtime/foundation/base_http_helper.h"
#include "runtime/foundation/dialog_close.h"
#include "runtime/foundation/global_event_util.h"
#include "runtime/nuv/collections/nuv_list.h"
#include "support/page_test.h"

namespace kovira {
namespace {

using Foundation = PageTest;
using Rule = BaseHttpHelper::ToastRule;
using NoAnswer = BaseHttpHelper::NoAnswer;
using testing::HasSubstr;

TEST_F(Foundation, TheClientHearsWhatItsCopyTakesAndToastsByItsRule) {
    // A response without a value stands for a dropped request, while an empty Map is an answer
    // that lacks the envelope. In the toasts, {""} expects one toast with empty text and {}
    // expects none, which is where the two rules part for an empty message.
    const struct {
        const char* what;
        std::optional<Map> response;
        ErrorToast errToast;
        Rule rule;
        std::int64_t code;
        std::string message;
        std::vector<std::string> toasts;
        NoAnswer noAnswer = NoAnswer::Silent;
    } cases[] = {
        {"success", ok(), ErrorToast::On, Rule::Always, 0, "", {}},
        {"success without a message", Map{{"ec", 0}}, ErrorToast::On, Rule::Always, 0, "", {}},
        {"refusal", refusal(600001, "满了"), ErrorToast::On, Rule::UnlessEmpty, 600001, "满了", {"满了"}},
        {"silent refusal", refusal(600001, "满了"), ErrorToast::Off, Rule::Always, 600001, "满了", {}},
        {"empty message", refusal(1, ""), ErrorToast::On, Rule::UnlessEmpty, 1, "", {}},
        {"empty message, always", refusal(1, ""), ErrorToast::On, Rule::Always, 1, "", {""}},
        {"no envelope", Map(), ErrorToast::On, Rule::UnlessEmpty, 404, "网络异常", {"网络异常"}},
        {"no answer", std::nullopt, ErrorToast::On, Rule::UnlessEmpty, 404, "", {"网络异常"}},
        {"no answer, silent", std::nullopt, ErrorToast::Off, Rule::Always, 404, "", {}},
        {"no answer, called back",
         std::nullopt,
         ErrorToast::On,
         Rule::UnlessEmpty,
         404,
         "网络异常",
         {"网络异常"},
         NoAnswer::CallsBack},
        {"no answer, called back without a toast",
         std::nullopt,
         ErrorToast::Off,
         Rule::Always,
         404,
         "网络异常",
         {},
         NoAnswer::CallsBack},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // toasts() is compared whole, so each row starts the host again, or a toast of the row
        // before would count.
        startOn(Platform::IOS);
        test.response ? server.reply("/ext/x", *test.response) : server.drop("/ext/x");

        std::vector<Reply> replies;
        int settled = 0;
        BaseHttpHelper(openBlankPage(), test.rule, test.noAnswer)
            .doPost(
                test.errToast, "ext/x", {},
                [&](const Reply& reply) {
                    // The order is fixed: the toast is shown, the settled callback runs, and then
                    // the answer is handed over.
                    EXPECT_EQ(settled, 1) << "settled after the answer";
                    replies.push_back(reply);
                },
                [&] {
                    EXPECT_EQ(toasts(), test.toasts);
                    ++settled;
                });
        settle();

        EXPECT_EQ(settled, 1);
        EXPECT_EQ(toasts(), test.toasts);
        // A dropped request with NoAnswer::Silent still settles but brings no reply, so the code
        // and message of such a row are not compared.
        if (!test.response && test.noAnswer == NoAnswer::Silent) {
            EXPECT_THAT(replies, IsEmpty());
            continue;
        }
        ASSERT_THAT(replies, SizeIs(1));
        EXPECT_EQ(replies[0].code, test.code);
        EXPECT_EQ(replies[0].message, test.message);
        // The envelope's own fields stay out of the payload: the second row answers with `ec`
        // alone and still gives an empty one.
        EXPECT_EQ(replies[0].payload, Map());
    }
}

// The code must be a number of zero or more, judged without conversion to an integer: -0.5 gives
// the default although it would truncate to 0, and 1e19 passes although it exceeds 64 bits. A
// missing message also gives the default, but an empty one is kept.
TEST(GetToast, GivesTheServersMessageUnlessTheCodeIsMissingOrNegative) {
    EXPECT_EQ(getToast(refusal(5, "不行"), "默认"), "不行");
    EXPECT_EQ(getToast(refusal(0, "好了"), "默认"), "好了");
    EXPECT_EQ(getToast({}, "默认"), "默认");
    EXPECT_EQ(getToast({{"errcode", 0}}, "默认"), "默认");
    // `ec` says nothing here: a refusal may come under `errcode` alone.
    EXPECT_EQ(getToast({{"ec", 0}}, "默认"), "默认");
    EXPECT_EQ(getToast({{"ec", 0}, {"errcode", 7}}, "默认"), "默认");
    EXPECT_EQ(getToast({{"ec", 0}, {"errcode", -1}, {"errmsg", "坏"}}, "默认"), "默认");
    EXPECT_EQ(getToast(refusal(5, ""), "默认"), "");
    EXPECT_EQ(getToast(refusal(-2, "不行"), "默认"), "默认");
    EXPECT_EQ(getToast({{"errmsg", "不行"}}, "默认"), "默认");
    EXPECT_EQ(getToast({{"errcode", 0.5}, {"errmsg", "半"}}, "默认"), "半");
    EXPECT_EQ(getToast({{"errcode", 1e19}, {"errmsg", "大"}}, "默认"), "大");
    EXPECT_EQ(getToast({{"errcode", -0.5}, {"errmsg", "半"}}, "默认"), "默认");
    EXPECT_EQ(getToast({{"errcode", "5"}, {"errmsg", "字"}}, "默认"), "默认") << "a code that is not a number is none";
}

TEST_F(Foundation, EventsCarryOnlyWhatWasGiven) {
    auto& events = openBlankPage().instance<GlobalEventUtil>();
    events.postEvent2Native("a");
    events.postEventToZyl("a", Map{{"feedId", "f1"}});
    events.postEvent("a", Map());
    events.postEvent("a");

    EXPECT_THAT(posted("a"),
                ElementsAre(envelope(1), envelope(8, Map{{"feedId", "f1"}}), Map{{"event_msg", Map()}}, Map()));
    // posted() shows an absent envelope as an empty Map, so the last element above does not tell
    // the two apart; this does.
    EXPECT_FALSE(journal.events.back().envelope);
}

TEST_F(Foundation, TheConfigurationChoosesThePageHostAtEachCall) {
    const AppConfigUtil config(openBlankPage());
    const EntryAddress entry{"GroupManager", 1, "settingIndexNuv", 1004189};
    // Without group 67 the default host applies. The same config object must give the test host
    // once the group is set below, so it can't keep the host from an earlier call.
    native().options().configGroups.erase(67);
    // The & in the group id becomes %26, or it would begin another parameter.
    EXPECT_EQ(entry.url(config.getDomain(), {{"groupId", "a&b"}}),
              "https://pages.kovira.example/fep/vaku/KoviraZylProject/GroupManager/v-/1.x/sources/settingIndexNuv.zyl"
              "?_bid=1004189&groupId=a%26b");

    native().options().configGroups[67] = {{"Intranet_environment", "1"}};
    EXPECT_EQ(config.getDomain(), "https://test-pages.kovira.example/fep/vaku/KoviraZylProject");
    EXPECT_EQ(config.pHeightStrIOSAndroid(293), "327");
}

TEST_F(Foundation, ADialogAsksTheHostToCloseItOnAndroidOnly) {
    for (const Platform platform : PLATFORMS) {
        for (const auto rule : {DialogClose::OnAndroid::AskHost, DialogClose::OnAndroid::Navigator}) {
            startOn(platform);
            DialogClose(openBlankPage(), rule).closeSelf();
            settle();

            const bool asksHost = platform == Platform::Android && rule == DialogClose::OnAndroid::AskHost;
            // Parentheses make this a count: 1 expects one event with an empty Map, 0 expects no
            // event. The page closes either way.
            EXPECT_EQ(posted("CLOSE_DIALOG_FRAGMENT"), std::vector<Map>(asksHost ? 1 : 0));
            EXPECT_TRUE(isClosed());
        }
    }
}

TEST_F(Foundation, AReadOutOfRangeEndsItsCallbackWithATraceAndThePageGoesOn) {
    int index = 2;
    Label button("读取");
    // index-- takes effect before get() throws: the first tap reads position 2 of a one-element
    // list and fails, the second reads position 1. The next statement takes __LINE__ - 1 as the
    // number of this line, so nothing may be put between the two.
    button.gravity(Center).onTap([&] { button.text(nuv::NuvList<std::string>{"读到了"}.get(index--)); });
    const int line = __LINE__ - 1;
    openBlankPage().window().add(button);
    settle();

    tap("读取");
    ASSERT_THAT(journal.errors, SizeIs(1));
    EXPECT_THAT(journal.errors[0], testing::StartsWith("Exception: index: 2, size: 1\n"));
    EXPECT_THAT(journal.errors[0], HasSubstr("\tat nuv.collections.NuvList.get(nuv_list.h:"));
    EXPECT_THAT(journal.errors[0], HasSubstr("foundation_test.cpp:" + std::to_string(line) + ")"));
    journal.errors.clear();

    tap("读取");
    EXPECT_TRUE(shows("读到了"));
}

}  // namespace
}  // namespace kovira
