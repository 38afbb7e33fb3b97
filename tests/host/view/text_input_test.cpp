#include "host/view/text_input.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "host/support/test_stage.h"
#include "host/view/input_node.h"

namespace kovira {
namespace {

using testing::ElementsAre;

TEST(TextInputs, ReportAChangeAtOnceEvenOutsideAWindow) {
    std::vector<std::string> changes;
    TextInput input;
    input.onChange([&](const std::string& text) {
        input.text(text.substr(0, 2));
        changes.push_back(text);
    });
    input.text("abc");
    EXPECT_EQ(input.text(), "ab");
    EXPECT_THAT(changes, ElementsAre("ab", "abc"));
}

TEST(TextInputs, HoldTheUserToTheLengthCapAndTheKeyboard) {
    TextInput input = TextInput().maxLength(3);
    auto& node = static_cast<InputNode&>(input.node());
    node.edit("小\r\n明同学");
    EXPECT_EQ(input.text(), "小明同");
    // Text set from code is held to the cap too, and a lower cap cuts what is there.
    input.text("一二三四五");
    EXPECT_EQ(input.text(), "一二三");
    input.maxLength(2);
    EXPECT_EQ(input.text(), "一二");
    input.maxLength(3);

    // A text from code is cleaned as a typed one is: one line, and what the keyboard can type.
    input.text("一\r\n二");
    EXPECT_EQ(input.text(), "一二");

    input.keyboard(KeyboardKind::Number);
    node.edit("1a 2三34");
    EXPECT_EQ(input.text(), "123");
    input.text("4b5");
    EXPECT_EQ(input.text(), "45");

    // Stray bytes, typed or set, are characters like any other.
    input.keyboard(KeyboardKind::Text);
    node.edit(
        "a\x80\x80\x80\x80"
        "b");
    EXPECT_EQ(input.text(), "a��");
    input.text("\xff\xe5\xb0");
    EXPECT_EQ(input.text(), "��");
}

TEST(TextInputs, TakeTheFocusOnArrivalOrByATapAndLoseItOnLeaving) {
    std::vector<bool> reports;
    TestStage stage;
    TextInput input = TextInput().size(100, 40).onFocusChange([&](bool focused) { reports.push_back(focused); });
    input.focus();
    stage.show(input);
    EXPECT_TRUE(input.hasFocus());

    input.unfocus();
    stage.tap({5, 5});
    EXPECT_TRUE(input.hasFocus());

    input.removeFromParent();
    EXPECT_EQ(stage.focusedInput(), nullptr);
    EXPECT_THAT(reports, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace kovira
