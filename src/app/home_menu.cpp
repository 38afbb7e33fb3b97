/*
 * Shows the bundles' entries as a list in cards and hands the one selected to the opener. The
 * constructor first turns the bundles into groups, then builds the list, whose callbacks read
 * those groups through `this`; so the menu must stay where it is for as long as the list can call
 * back. Sections and rows count from 1, and the first row of a section is its heading. `groupAt`
 * and `itemAt` alone turn such an index into a position in the vectors.
 */
#include "app/home_menu.h"

#include <map>

#include "host/view/label.h"
#include "pages/common/theme.h"

namespace kovira::app {
namespace {

// Also serves as the number of rows that the heading takes: a group of 3 items has 1 + 3 = 4 rows.
constexpr int HEADING_ROW = 1;
constexpr double INSET = 16;
constexpr double GROUP_RADIUS = 16;

// A subsystem without a title here goes by its own name. The view returned is then the argument
// itself, so it lasts no longer than the caller's text.
std::string_view titleOf(std::string_view subsystem) {
    static const std::map<std::string_view, std::string_view> TITLES{
        {"friends", "朋友与好友申请"},
        {"profile", "用户主页"},
        {"postinteraction", "评论、点赞与可见范围"},
        {"signin", "登录与注册"},
        {"personal", "个人中心与设置"},
        {"schools", "学校与同学"},
        {"notifications", "校园互动通知"},
        {"album", "相册与回忆"},
        {"shouts", "语音喊话"},
        {"groups", "群聊房间"},
        {"prompts", "发布提示与分享"},
        {"guides", "小组件引导与应用提示"},
        {"activities", "活动"},
    };
    const auto known = TITLES.find(subsystem);
    return known == TITLES.end() ? subsystem : known->second;
}

View keyHint(std::string_view key, std::string_view action) {
    return HStack{Label(key).font(11).medium().color(TEXT_SECONDARY).padding(1, 6, 1, 6).radius(5).background(OUTLINE),
                  Label(action).font(12).color(TEXT_FAINT)}
        .spacing(5)
        .alignChildren(CenterVertical);
}

View titleBar() {
    return HStack{Label("Kovira").font(28).bold().weight(1), keyHint("Esc", "返回"), keyHint("F2", "离开 / 回来")}
        .size(MatchParent, 56)
        .spacing(12)
        .alignChildren(CenterVertical)
        .marginSides(SIDE_MARGIN + 4);
}

class HeadingCell : public Row {
public:
    void init(Cell cell) { cell.add(title_.font(BODY).bold().color(ACCENT).margins(20, 0, 8, SIDE_MARGIN + 4)); }
    void fillData(std::string_view title) { title_.text(title); }

private:
    Label title_;
};

/// One row of a group's card.
class EntryCell : public Row {
public:
    void init(Cell cell) {
        card_.add(HStack{VStack{title_, entry_}.spacing(2).weight(1), Label("›").font(22).color(TEXT_FAINT)}
                      .fillParent()
                      .marginSides(INSET)
                      .alignChildren(CenterVertical),
                  divider_.gravity(Bottom).marginLeft(INSET));
        cell.add(card_.size(MatchParent, 62).marginSides(SIDE_MARGIN).background(FILL));
    }

    // Rounds only the outer corners, so that adjoining rows look like one card: of three rows the
    // first gets 16, 16, 0, 0, the middle one zeros and the last 0, 0, 16, 16. A lone row is both
    // first and last and gets 16 all round. Each property is set on every call, as a reused cell
    // still has those of its former row.
    void fillData(std::string_view title, std::string_view entry, bool isFirst, bool isLast) {
        const double top = isFirst ? GROUP_RADIUS : 0;
        const double bottom = isLast ? GROUP_RADIUS : 0;
        card_.corners({top, top, bottom, bottom});
        divider_.hidden(isLast);
        title_.text(title);
        entry_.text(entry);
    }

private:
    ZStack card_;
    Label title_ = Label().font(ROW_TITLE);
    Label entry_ = Label().font(12).color(TEXT_FAINT).ellipsis(Ellipsis::Middle);
    View divider_ = divider();
};

}  // namespace

HomeMenu::HomeMenu(Context& context, const std::vector<Bundle>& bundles, Opener open)
    : context_(context), groups_(groupsOf(bundles)), open_(std::move(open)) {
    PageWindow& window = context.window();
    const Insets safeArea = window.safeArea();
    window.setBackKeyEnabled(false);
    window.add(VStack{titleBar().marginTop(safeArea.top), divider(),
                      makeList().fillParent().padding(0, 0, safeArea.bottom + INSET, 0)}
                   .fillParent());
}

// Merges only neighbours: subsystems in the order A, A, B, A give three groups, A, B and A. A
// group is begun only when there is an entry to put in it, so a bundle without entries leaves no
// empty section.
std::vector<HomeMenu::Group> HomeMenu::groupsOf(const std::vector<Bundle>& bundles) {
    std::vector<Group> groups;
    for (const Bundle& bundle : bundles) {
        for (const Entry& entry : bundle.entries) {
            if (groups.empty() || groups.back().subsystem != bundle.subsystem) groups.push_back({bundle.subsystem});
            groups.back().items.push_back({entry.title, bundle.folder + '/' + entry.module});
        }
    }
    return groups;
}

List HomeMenu::makeList() {
    const auto rowCount = [this](int section) {
        return HEADING_ROW + static_cast<int>(groupAt({section}).items.size());
    };
    return List()
        .sections(static_cast<int>(groups_.size()), rowCount)
        .reuseId([](Index index) { return index.row == HEADING_ROW ? "heading" : "entry"; })
        .cell<HeadingCell>("heading",
                           [this](HeadingCell& cell, Index index) { cell.fillData(titleOf(groupAt(index).subsystem)); })
        .cell<EntryCell>("entry",
                         [this](EntryCell& cell, Index index) {
                             // First and last are told by address, not by content, so items with
                             // equal titles do not get mixed up. That needs `itemAt` to return a
                             // reference into this same vector.
                             const std::vector<Item>& items = groupAt(index).items;
                             const Item& item = itemAt(index);
                             cell.fillData(item.title, item.entry, &item == &items.front(), &item == &items.back());
                         })
        .onSelect([this](Index index) { select(index); });
}

const HomeMenu::Group& HomeMenu::groupAt(Index index) const {
    return groups_.at(index.section - 1);
}

// Row 2 is the first item: 2 - 1 - 1 = 0. The heading's row would give -1, which `at` takes for a
// huge position and throws, so callers rule that row out first.
const HomeMenu::Item& HomeMenu::itemAt(Index index) const {
    return groupAt(index).items.at(index.row - HEADING_ROW - 1);
}

void HomeMenu::select(Index index) {
    if (index.row == HEADING_ROW) return;
    // As the navigator does, once the touch is over.
    context_.after(0, [this, index] { open_(itemAt(index).entry); });
}

}  // namespace kovira::app
