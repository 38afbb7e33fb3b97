#include <functional>

#include "host/list/list_node.h"
#include "host/shell/window.h"
#include "runtime/nuv/split.h"
#include "support/page_test.h"

namespace kovira {
namespace {

using testing::Contains;
using testing::StartsWith;

ListNode* findList(Node& node) {
    if (auto* list = dynamic_cast<ListNode*>(&node)) return list;
    for (const auto& child : node.children()) {
        if (ListNode* list = findList(*child)) return list;
    }
    return nullptr;
}

/// Real pages read their rows out of range only when the host asks for a row they do not have. Here the list takes one
/// row more than the page says it has and shows it, and the trace is what the report shows.
class PageTrace : public PageTest {
protected:
    std::vector<std::string> traceOfOneRowTooMany(Where where = Where::current()) {
        ListNode* list = findList(window().surface());
        if (!list) {
            ADD_FAILURE_AT(where.file, where.line) << "no list on " << topWindow();
            return {};
        }
        std::function<int(int)>& rowCount = list->changeQuestions().rowCount;
        const int rows = rowCount(1);
        rowCount = [count = rowCount](int section) { return count(section) + 1; };
        list->reload();
        list->scrollTo({1, rows + 1}, false);
        settle();
        if (journal.errors.empty()) {
            ADD_FAILURE_AT(where.file, where.line) << "no exception on " << topWindow();
            return {};
        }
        const std::string text = journal.errors.front();
        journal.errors.clear();
        // Up to the host's code that asked.
        const auto lines = nuv::split(text.substr(0, text.find("\n\tat C(:?)")), "\n");
        return {lines.begin(), lines.end()};
    }
};

TEST_F(PageTrace, NamesEachFrameByItsBundlesPackageAndItsFunctionsOwnClass) {
    open("WidgetInstallType/indexNuv");
    EXPECT_THAT(traceOfOneRowTooMany(),
                ElementsAre("Exception: index: 2, size: 1", StartsWith("\tat nuv.Exception.__init(exceptions.h:"),
                            StartsWith("\tat nuv.RuntimeException.__init(exceptions.h:"),
                            StartsWith("\tat nuv.IndexOutOfBoundsException.__init(exceptions.h:"),
                            StartsWith("\tat nuv.collections.NuvList.get(nuv_list.h:"),
                            "\tat type.MainPage.initAdapter(main_page.cpp:34)"));

    // The package is the bundle's, whatever the folder here is called.
    const std::pair<const char*, const char*> cases[] = {
        {"WidgetInstallContent/indexNuv", "\tat content.MainPage.initAdapter(main_page.cpp:21)"},
        {"RegisterShare/indexNuv", "\tat share.MainPage.initAdapter(main_page.cpp:50)"},
        // A function of no class keeps the dot of its empty class.
        {"speakerhelp/indexNuv", "\tat common.help_sheet..helpList(help_list.cpp:28)"},
    };
    for (const auto& [entry, frame] : cases) {
        open(entry);
        EXPECT_THAT(traceOfOneRowTooMany(), Contains(frame)) << entry;
    }
}

}  // namespace
}  // namespace kovira
