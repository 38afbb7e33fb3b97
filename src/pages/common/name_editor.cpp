/*
 * Runs a page on which one line of text is edited and saved. `build` puts the title bar, the field
 * and the rule into the window; from then on each change of the text goes through
 * `editTextViewDidEndChange`, which updates the counter, the field's padding and the save button
 * together. The views' callbacks hold `this`, so the editor has to live as long as they can run.
 */
#include "pages/common/name_editor.h"

#include <cmath>
#include <utility>

#include "pages/common/title_bar.h"

namespace kovira {
namespace {

constexpr double TEXT_INSET = 15;
/// Of a counter with two digits that has not been laid out yet.
constexpr double ASSUMED_COUNTER_WIDTH = 35;
/// Android drops a request for the keyboard while the window is still sliding in.
constexpr double ANDROID_KEYBOARD_DELAY = 0.5;

}  // namespace

NameEditor::Palette NameEditor::Palette::light(ButtonLook enabled, Color disabledText) {
    return {
        .ground = WHITE,
        .ink = BLACK,
        .field = WHITE,
        .fieldBorder = BLACK.withAlpha(0.15),
        .enabled = enabled,
        .disabled = {BLACK.withAlpha(0.2), disabledText},
    };
}

NameEditor::NameEditor(Context& context, Options options) : context_(context), options_(std::move(options)) {}

void NameEditor::build() {
    context_.window().add(VStack{initNavView(), buildSearch(), ruleAlertLabel()}
                              .fillParent()
                              .background(options_.palette.ground)
                              .onTap([this] { context_.window().endEditing(); }));
    // Run once by hand, so that counter, padding and button fit the initial text before the first
    // change.
    editTextViewDidEndChange(editTextView_.text());
    raiseKeyboard();
}

View NameEditor::initNavView() {
    saveBtn_.onTap([this] { options_.onSave(editTextView_.text()); });
    TitleBar bar(context_, options_.title);
    // Without an icon of its own the page keeps the title bar's default.
    if (!options_.backIcon.empty()) bar.back(options_.backIcon);
    return bar.titleColor(options_.palette.ink).trailing(saveBtn_).minHeight(69);
}

View NameEditor::buildSearch() {
    const Palette& palette = options_.palette;
    const Color faint = palette.ink.withAlpha(0.2);
    editTextView_.text(options_.text)
        .placeholder(options_.placeholder)
        .placeholderColor(faint)
        .color(palette.ink)
        .cursorColor(palette.enabled.background)
        .onChange([this](const std::string& text) { editTextViewDidEndChange(text); })
        .onReturn([this] { context_.window().endEditing(); });

    // The counter ends where the clear icon's 48 begin, or 15 from the edge when there is no icon.
    textNumLabel_.color(faint).marginRight(options_.hasClearIcon ? CLEAR_BUTTON_WIDTH : TEXT_INSET);
    return fieldBox()
        .add(editTextView_.fillParent(), textNumLabel_.gravity(Right | CenterVertical),
             clearButton(editTextView_).gone(!options_.hasClearIcon))
        .background(palette.field)
        .border(0.5, palette.fieldBorder);
}

View NameEditor::ruleAlertLabel() const {
    const std::string rule = "中文、数字、字母组合最多" + std::to_string(options_.maxSentCount) + "个字符";
    return Label(options_.hint.empty() ? rule : options_.hint)
        .font(CAPTION)
        .color(options_.palette.ink.withAlpha(0.4))
        .gravity(CenterHorizontal)
        .marginTop(15);
}

void NameEditor::raiseKeyboard() {
    if (context_.isIOS()) return editTextView_.focus();
    // The callback uses `this`, so the editor must still exist when the delay is over.
    context_.after(ANDROID_KEYBOARD_DELAY, [this] { editTextView_.focus(); });
}

void NameEditor::editTextViewDidEndChange(const std::string& text) {
    const int count = characterCount(text);
    // Without an `accepts` of the page's, any text that differs from the initial one will do. The
    // limit below holds in both cases: with a maximum of 12, a text of 13 shows "13/12" and cannot
    // be saved.
    const bool isAccepted = options_.accepts ? options_.accepts(text) : text != options_.text;
    textNumLabel_.text(std::to_string(count) + "/" + std::to_string(options_.maxSentCount));
    keepTextOffCounter(count);
    changeSaveBtn(isAccepted && count <= options_.maxSentCount);
}

// Keeps long text from running under the counter by padding the field's right side.
void NameEditor::keepTextOffCounter(int count) {
    double counterWidth = std::floor(textNumLabel_.laidOutSize().width);
    // A width of 0 means that the counter has not been laid out. The assumed width is used only
    // from 10 characters on; a shorter text gets just the fixed room.
    if (counterWidth == 0 && count >= 10) counterWidth = ASSUMED_COUNTER_WIDTH;
    // A counter 35 wide gives 35 + 30 = 65 on the right, or 35 + 83 = 118 with the clear icon,
    // whose 48 are part of the 83.
    editTextView_.padding(0, counterWidth + (options_.hasClearIcon ? 83 : 30), 0, TEXT_INSET);
}

void NameEditor::changeSaveBtn(bool isEnabled) {
    const ButtonLook& look = isEnabled ? options_.palette.enabled : options_.palette.disabled;
    // Look and `enabled` change in one place, so a button that looks disabled also takes no taps.
    saveBtn_.background(look.background).color(look.text).enabled(isEnabled);
}

}  // namespace kovira
