/*
 * Types into the name editor, taps its save button, and collects what reaches onSave in the
 * fixture's saved list. The contents of that list at the end prove which of the attempts got
 * through.
 */
#include "pages/common/name_editor.h"

#include "support/page_test.h"

namespace kovira {
namespace {

class Editor : public PageTest {
protected:
    void openEditor(NameEditor::Options options) {
        // Replaces whatever onSave the options held, and captures this, so the editor must not
        // call it once the fixture is gone.
        options.onSave = [this](const std::string& text) { saved.push_back(text); };
        openBlankPage().make<NameEditor>(options).build();
        settle();
    }

    std::vector<std::string> saved;
};

TEST_F(Editor, SavesAChangedTextOfAtMostSoManyCharacters) {
    openEditor({.title = "设置备注", .text = "同桌", .maxSentCount = 4, .hasClearIcon = true});
    EXPECT_TRUE(shows("2/4") && shows("中文、数字、字母组合最多4个字符"));
    tryTap("保存");

    type("一二三四五");
    EXPECT_TRUE(shows("5/4"));
    tryTap("保存");

    tap("edit_search_clear.png");
    tap("保存");
    // With its leading space the text has exactly 4 characters, the limit, and it is saved
    // untrimmed.
    type(" 二三四");
    tap("保存");
    EXPECT_THAT(saved, ElementsAre("", " 二三四"));
}

TEST_F(Editor, APagesOwnRuleReplacesThatOfTheChange) {
    openEditor({.text = "小明", .accepts = [](const std::string& text) { return !text.empty(); }});
    // The text is still the one it opened with, which the first test shows to be refused by
    // default; here accepts alone decides.
    tap("保存");
    type("");
    tryTap("保存");
    EXPECT_THAT(saved, ElementsAre("小明"));
}

TEST_F(Editor, TheKeyboardComesLaterOnAndroidAndReturnOnlyLowersIt) {
    for (const Platform platform : PLATFORMS) {
        startOn(platform);
        openEditor({.title = "起个名字",
                    .saveText = "确定",
                    .maxSentCount = 6,
                    .hint = "起名后暂不支持修改",
                    .backIcon = hostImage("/icon_back_black.png"),
                    .palette = NameEditor::Palette::light({ACCENT, BLACK}, BLACK)});
        EXPECT_EQ(isKeyboardUp(), platform == Platform::IOS);
        wait(0.5);
        EXPECT_TRUE(isKeyboardUp());

        type("团子");
        pressReturn();
        EXPECT_FALSE(isKeyboardUp());
        EXPECT_THAT(pictures(), ElementsAre("icon_back_black.png"));
    }
    EXPECT_THAT(saved, IsEmpty());
}

}  // namespace
}  // namespace kovira
