#include "pages/schools/fill_school_page.h"

#include "pages/schools/routes.h"

namespace kovira::schools {
namespace {

View separator() {
    return divider().height(1).background(FILL);
}

Label choice(std::string_view title, Color color) {
    return Label(title).font(16).bold().color(color).align(Center).size(MatchParent, 61);
}

}  // namespace

void FillSchoolPage::build() {
    VStack content{
        Label("填写学校后才可以查看和互动").font(16).bold().height(23).marginTop(44),
        Label("将你所在的学校填写到个人页，可以查\n看同学们的Kovira")
            .font(14)
            .color(TEXT_FAINT)
            .lines(2)
            .ellipsis(Ellipsis::None)
            .align(Center)
            .height(44)
            .margins(7, 0, 27, 0),
        separator(),
        choice("填写", ACCENT).onTap([this] { showSchoolSearchPage(); }),
        separator(),
        choice("暂不填写", TEXT_SECONDARY).onTap([this] { context_.navigator().close(dismissal_); }),
    };
    context_.window().add(content.alignChildren(CenterHorizontal).fillParent().marginSides(SIDE_MARGIN));
}

void FillSchoolPage::showSchoolSearchPage() {
    context_.navigator().openAndClose(schoolSearchRoute(context_.window().urlParams().text("source")));
}

}  // namespace kovira::schools
