/*
 * Opens a name editor for the pet and posts the name that its save callback hands over. A success
 * broadcasts the name to all runtimes and closes the page, while a failure leaves the editor open
 * for another try.
 */
#include "pages/activities/pet/pet_edit_name_page.h"

#include "pages/common/name_editor.h"
#include "pages/common/toast.h"

namespace kovira::activities::pet {

void PetEditNamePage::build() {
    const NameEditor::Options options{
        .title = "起个名字",
        .saveText = "确定",
        .placeholder = "起个名字",
        .maxSentCount = 6,
        .hint = "起名后暂不支持修改",
        .backIcon = hostImage("/s1/u/ehbehgfg/icon_back_black.png"),
        .palette = NameEditor::Palette::light({ACCENT, BLACK}, BLACK),
        .onSave = [this](const std::string& name) { updateDone(name); },
    };
    context_.make<NameEditor>(options).build();
}

void PetEditNamePage::updateDone(const std::string& name) {
    context_.toast().showLoading();
    // `name` is captured by value, since the reference need not live until the reply comes.
    httpClient_.post("/ext2/kovira/pet/activity/naming", {{"petName", name}}, [this, name](const HttpResult& result) {
        // Runs ahead of the early return, or the loading indicator would stay up after a failure.
        context_.toast().endLoading();
        toastReply(context_, result);
        if (!result.success) return;
        postEvent(context_, "add_pet_name_success", ALL_RUNTIMES, Map{{"name", name}});
        context_.navigator().close();
    });
}

}  // namespace kovira::activities::pet
