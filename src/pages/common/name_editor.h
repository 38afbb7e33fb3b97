#pragma once

#include "pages/common/editor_controls.h"
#include "pages/common/kit.h"

namespace kovira {

/// A whole page on which the user writes one line: a title bar with the save button, the field with its counter, and a
/// hint. What saving does, and closing after it, is the page's.
///
///     context_.make<NameEditor>(NameEditor::Options{.title = "设置备注", .text = oldRemark_, .onSave = ...}).build();
class NameEditor {
public:
    struct ButtonLook {
        Color background;
        Color text;
    };

    /// As it stands, that of a dark page.
    struct Palette {
        /// For a white page.
        static Palette light(ButtonLook enabled, Color disabledText);

        Color ground = GROUND;
        Color ink = WHITE;
        Color field = FILL;
        Color fieldBorder = CLEAR;
        ButtonLook enabled{ACCENT, BLACK};
        ButtonLook disabled{OUTLINE, TEXT_DISABLED};
    };

    struct Options {
        std::string title;
        std::string saveText = "保存";
        std::string placeholder;
        /// What the field starts with.
        std::string text;
        /// The most characters that can be saved. More can be typed.
        int maxSentCount = 15;
        /// Below the field. Without one, the rule line names the maximum.
        std::string hint;
        /// The address of a back arrow, for a page that has one.
        std::string backIcon;
        bool hasClearIcon = false;
        Palette palette;
        /// Whether a text that is short enough may be saved. Without it, any but the starting text may.
        std::function<bool(const std::string& text)> accepts;
        /// Gets the text just as it was typed.
        std::function<void(const std::string& text)> onSave;
    };

    NameEditor(Context& context, Options options);
    NameEditor(const NameEditor&) = delete;
    NameEditor& operator=(const NameEditor&) = delete;

    /// Fills the window, and raises the keyboard.
    void build();

private:
    View initNavView();
    View buildSearch();
    View ruleAlertLabel() const;
    void raiseKeyboard();
    void editTextViewDidEndChange(const std::string& text);
    void keepTextOffCounter(int count);
    void changeSaveBtn(bool isEnabled);

    Context& context_;
    Options options_;
    Label saveBtn_ = saveButton(options_.saveText);
    TextInput editTextView_ = TextInput().font({16, FontWeight::Medium}).returnKey(ReturnKey::Done);
    Label textNumLabel_ = Label().font(14).align(Right);
};

}  // namespace kovira
