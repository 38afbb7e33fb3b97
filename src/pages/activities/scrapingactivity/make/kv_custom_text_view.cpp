/*
 * Opens the shared name editor, set up for a prize text of at most 12, and passes what is saved to
 * the card maker as an event.
 */
#include "pages/activities/scrapingactivity/make/kv_custom_text_view.h"

#include "pages/activities/scrapingactivity/common.h"
#include "pages/common/name_editor.h"

namespace kovira::activities::scrapingactivity {

void KVCustomTextView::build() {
    const NameEditor::Options options{
        .title = "自定义奖励",
        .placeholder = "写一个想给朋友的奖励吧~",
        .maxSentCount = 12,
        .backIcon = hostImage("/s1/u/iddjijdbh/icon_back_black.png"),
        .palette = NameEditor::Palette::light({RED, WHITE}, WHITE),
        .onSave = [this](const std::string& text) { trySave(text); },
    };
    context_.make<NameEditor>(options).build();
}

// `MakeScratchPage` listens for this event and starts the server's check. This page closes without
// waiting for the outcome.
void KVCustomTextView::trySave(const std::string& text) {
    postEvent(context_, CUSTOMTEXT_INFORMATION_UPDATE_TEXT, ALL_RUNTIMES, Map{{"text", text}});
    context_.navigator().close();
}

}  // namespace kovira::activities::scrapingactivity
