#include "pages/schools/SchoolAward/award_page.h"

#include "pages/common/pop_show.h"

namespace kovira::schools::schoolaward {
namespace {

Label paragraph(std::string_view text) {
    return Label(text).lines(0).align(Center).width(MatchParent);
}

View newTopContainerView(const Map& data) {
    return VStack{Label(data.text("title")).font(TITLE),
                  Image(hostImage("/s1/u/ehbehgfg/ic_award_logo.png")).size(124, 137).marginTop(30),
                  paragraph(data.text("subtitle")).font(16).marginTop(25),
                  paragraph(data.text("desc")).font(14).color(TEXT_FAINT).marginTop(8)}
        .alignChildren(CenterHorizontal)
        .width(MatchParent)
        .margins(36, 30, 20, 30);
}

/// The column of texts, in a list of its own, so that a long description scrolls above the button rather than
/// under it.
class TopContainer : public Row {
public:
    void init(Cell cell, const Map& data) { cell.add(newTopContainerView(data)); }
};

}  // namespace

void AwardPage::onCreate(const Map& data) {
    data_ = data;
    topContainer_.rowCount([] { return 1; })
        .cell<TopContainer>(
            "top", [](TopContainer&, int) {}, data_)
        .weight(1)
        .marginBottom(12);
    context_.window().add(VStack{topContainer_, newBtnView(data_)}.fillParent().padding(
        context_.window().safeArea().top, 0, context_.window().safeArea().bottom, 0));
    reportPopShow(context_, "schoolReward");
}

View AwardPage::newBtnView(const Map& data) {
    return accentButton(data.text("btnText"))
        .size(MatchParent, 60)
        .radius(15)
        .margins(0, SIDE_MARGIN, 20, SIDE_MARGIN)
        .onTap([this, data] { context_.navigator().openAndClose(Route::parse(data.text("btnGoto"))); });
}

}  // namespace kovira::schools::schoolaward
