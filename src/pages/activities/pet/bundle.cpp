/*
 * Lists the pet folder's two pages for the host, each with its entry name, title, start function
 * and sheet.
 */
#include "host/shell/bundle.h"

#include "pages/activities/pet/choose_parent_page.h"
#include "pages/activities/pet/pet_edit_name_page.h"

namespace kovira::activities::pet {
namespace {

// The page's callbacks hold on to it after this returns, so it is made through the context and not
// as a local.
void chooseParentMain(Context& context) {
    context.make<ChooseParentPage>(context.window().extraInitMap()).build();
}

void namePageMain(Context& context) {
    context.make<PetEditNamePage>().build();
}

}  // namespace

Bundle bundle() {
    return {
        .folder = "pet",
        .id = 1004648,
        .version = "1.2.0",
        .entries = {{"chooseParentIndexNuv", "选择合养人", chooseParentMain,
                     Presentation::sheet(ChooseParentPage::HEIGHT)},
                    {"nameIndexNuv", "给宠物起名", namePageMain, Presentation::sheet()}},
    };
}

}  // namespace kovira::activities::pet
