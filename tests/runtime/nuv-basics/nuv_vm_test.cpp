/*
 * Tests how a raw stack becomes a readable trace. A registry maps a chunk to its source file,
 * package and optional line table; traceback() goes through the frames in order and falls back on
 * a frame's own data where the chunk is unknown. FunctionName reads the class and function from a
 * C++ signature, and one test joins the two through the shared NuvVM::instance(). The other tests
 * make their own registry or read builtModules(), so they do not touch that shared state.
 */
#include "runtime/nuv-basics/lib/nuv_vm.h"

#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "runtime/nuv-basics/lib/function_name.h"
#include "runtime/older/nuv_vm.h"

namespace kovira::nuv {
namespace {

constexpr int LINES[] = {5, 3, 9, 4, 13, 6, 17, 8};
// `entry` has no line table, which leaves its lines as they are.
constexpr Module MODULES[] = {
    {"page", {"BannerPage.nuv", "ads", LINES}},
    {"helper", {"GotoHelper.nuv", "friend.util", LINES}},
    {"entry", {"index.nuv", ""}},
};
const Frame NATIVE{Frame::Kind::Native};
const Frame PROTECTED{Frame::Kind::ProtectedCall};

Frame script(const std::string& chunk, std::optional<std::string> name, int line = 9, std::string className = "") {
    // The values follow the order of Frame's members. The bracketed chunk is the short source,
    // which a trace shows when the registry has no record of the chunk.
    return {Frame::Kind::Script, std::move(name), chunk, "[" + chunk + "]", line, std::move(className)};
}

/// A frame of the page with the function's own class, as the stack names it.
Frame method(std::optional<std::string> name, std::string className = "BannerPage") {
    return script("page", std::move(name), 9, std::move(className));
}

TEST(Registry, ALineMapsToTheLastPairAtOrBeforeIt) {
    const std::pair<int, std::optional<int>> cases[] = {{4, {}}, {5, 3}, {8, 3}, {9, 4}, {16, 6}, {17, 8}, {100, 8}};
    for (const auto& [line, source] : cases) {
        EXPECT_EQ(NuvVM::locateLineNumber(line, LINES), source) << line;
    }
    EXPECT_EQ(NuvVM::locateLineNumber(1, {}), std::nullopt);
}

TEST(Registry, ANameIsCutBeforeItsLastUnderscore) {
    // What follows the underscore does not matter: `on_tap` loses `tap` just as `get_0` loses its
    // number.
    const std::pair<const char*, const char*> cases[] = {
        {"get_0", "get"}, {"__init_1", "__init"}, {"?", "?"}, {"a_", "a"}, {"on_tap", "on"}};
    for (const auto& [name, trimmed] : cases) {
        EXPECT_EQ(NuvVM::trimName(name), trimmed);
    }
}

TEST(Registry, FramesAreToldInSourceTerms) {
    // A nameless frame is told where a protected call directly follows it, as `?` in a known chunk
    // and as `main chunk` in an unknown one; elsewhere it is dropped. Protected calls get no line
    // themselves, and a native frame becomes C(:?). An empty package or class keeps its dot. In an
    // unknown chunk the name stays uncut and the class is left out.
    const std::pair<std::vector<Frame>, std::string> cases[] = {
        {{}, ""},
        {{method("build_0")}, "\n\tat ads.BannerPage.build(BannerPage.nuv:4)"},
        // A file's helper class, and a function of no class in it.
        {{method("fillData_0", "ImageCell"), method("pageOf", "")},
         "\n\tat ads.ImageCell.fillData(BannerPage.nuv:4)\n\tat ads..pageOf(BannerPage.nuv:4)"},
        {{script("helper", "open_1", 20), script("entry", "main_0")},
         "\n\tat friend.util..open(GotoHelper.nuv:8)\n\tat ..main(index.nuv:9)"},
        {{script("other", "run_0", 9, "Runner")}, "\n\tat run_0([other]:9)"},
        {{method({}), NATIVE, PROTECTED, script("other", "f")}, "\n\tat C(:?)\n\tat f([other]:9)"},
        {{script("helper", {}), method({}), PROTECTED, PROTECTED}, "\n\tat ads.BannerPage.?(BannerPage.nuv:4)"},
        {{script("other", {}), PROTECTED}, "\n\tat main chunk([other]:9)"},
        {{method({}), script("other", "f"), PROTECTED}, "\n\tat f([other]:9)"},
    };
    const NuvVM registry(MODULES);
    for (const auto& [frames, lines] : cases) {
        EXPECT_EQ(registry.traceback("oh", frames), "Exception: oh" + lines);
    }
}

TEST(Registry, ASecondRecordReplacesTheFirst) {
    NuvVM registry(MODULES);
    registry.define("page", {"New.nuv", "p"});
    EXPECT_EQ(registry.traceback("", std::vector{method("f", "New")}), "Exception: \n\tat p.New.f(New.nuv:9)");
}

TEST(Registry, TheOlderOneRunsPackageAndClassTogetherAndCutsNothing) {
    const std::vector frames{method("insert___1"), method(std::string(CONSTRUCTOR_NAME)), method("fill", "ImageCell")};
    EXPECT_EQ(older::NuvVM(MODULES).traceback("oh", frames),
              "Exception: oh\n\tat adsBannerPage.insert___1(BannerPage.nuv:4)"
              "\n\tat adsBannerPage.__init___0(BannerPage.nuv:4)\n\tat adsImageCell.fill(BannerPage.nuv:4)");
}

TEST(Registry, TheBuildGivesEachFileItsPackage) {
    // Files of one folder can differ in package, as `friend` and `friend.vm` do. An empty package
    // still means a registered file, unlike the absent ones at the end.
    const std::array<std::string_view, 2> cases[] = {
        {"src/runtime/nuv/zyl_os.cpp", "nuv"},
        {"src/runtime/nuv/split.cpp", "nuv"},
        {"src/runtime/nuv/collections/nuv_map.h", "nuv.collections"},
        {"src/runtime/older/list.h", ""},
        // A bundle's packages, where its folders here are named otherwise or are not there at all.
        {"src/pages/friends/friendlist/friend_list_page.cpp", "friend"},
        {"src/pages/friends/friendlist/friend_helper.h", "friend.vm"},
        {"src/pages/friends/friendlist/cell/invite_cell.cpp", "friend.cell"},
        {"src/pages/groups/GroupManager/member/owner_api.cpp", "GroupManager.GroupMember.Data"},
        // Where the bundle's folders are its packages; its entries are at its root.
        {"src/pages/personal/PersonalCenter/editInformation/cells.cpp", "editInformation"},
        {"src/pages/friends/friendlist/bundle.cpp", ""},
    };
    // Kept in a variable because find() returns an iterator into it.
    const auto modules = builtModules();
    for (const auto& [chunk, package] : cases) {
        const auto found = std::ranges::find(modules, chunk, &Module::chunk);
        ASSERT_NE(found, modules.end()) << chunk;
        EXPECT_EQ(found->info.sourcePackage, package) << chunk;
    }

    // The feed cards' entries do not register, nor does the registry.
    for (const char* chunk : {"src/pages/prompts/feedbanner/bundle.cpp", "src/pages/prompts/feedbanner2/bundle.cpp",
                              "src/runtime/nuv-basics/lib/nuv_vm.cpp"}) {
        EXPECT_EQ(std::ranges::find(modules, chunk, &Module::chunk), modules.end()) << chunk;
    }
}

TEST(Registry, TellsAFrameOfAPageFileByTheClassThatItsFunctionBelongsTo) {
    struct Case {
        std::string chunk;
        std::string_view signature;
        int line;
        std::string_view frame;
    };
    const Case cases[] = {
        {"src/pages/friends/friendlist/friend_helper.cpp",
         "kovira::friends::friendlist::FriendHelper::getShareCode(std::function<void (kovira::Map const&)> const&)", 28,
         "friend.vm.FriendHelper.getShareCode(friend_helper.cpp:28)"},
        {"src/pages/friends/friendlist/cell/invite_cell.cpp",
         "kovira::friends::friendlist::(anonymous namespace)::ShareCodeCell::fillData(kovira::Map const&)", 31,
         "friend.cell.ShareCodeCell.fillData(invite_cell.cpp:31)"},
        {"src/pages/friends/friendlist/friend_helper.cpp",
         "kovira::friends::friendlist::showFriendFullDialog(kovira::Context&)", 157,
         "friend.vm..showFriendFullDialog(friend_helper.cpp:157)"},
        // Not registered, so as the stack has it.
        {"src/pages/prompts/feedbanner2/bundle.cpp",
         "kovira::prompts::feedbanner2::(anonymous namespace)::main(kovira::Context&)", 9, "main(bundle.cpp:9)"},
    };
    for (const auto& [chunk, signature, line, frame] : cases) {
        const FunctionName function = FunctionName::of(signature);
        const std::vector frames{Frame{.name = function.name,
                                       .chunk = chunk,
                                       .shortSource = chunk.substr(chunk.rfind('/') + 1),
                                       .currentLine = line,
                                       .className = function.className}};
        EXPECT_EQ(NuvVM::instance().traceback("oh", frames), "Exception: oh\n\tat " + std::string(frame));
    }
}

TEST(FunctionName, IsReadFromASignature) {
    // A lambda is told by the function that holds it, also in a constructor. Other cases hold what
    // could mislead the parser: spaces and parentheses inside template arguments, an ABI tag, a
    // clone suffix, and the < of an operator, which is left off the name.
    const std::array<std::string_view, 3> cases[] = {
        {"kovira::(anonymous namespace)::Page::title[abi:cxx11](int) const [clone .cold]", "Page", "title"},
        {"std::vector<int, A<int> > kovira::rows<void (int)>(int)", "", "rows"},
        {"kovira::Page::Page(Context&)::{lambda()#2}::operator()() const", "Page", CONSTRUCTOR_NAME},
        {"kovira::Page::retry::{lambda()#1}::operator()() const", "Page", "retry"},
        {"kovira::Row::operator<(kovira::Row const&) const", "Row", "operator"},
    };
    for (const auto& [signature, className, name] : cases) {
        EXPECT_EQ(FunctionName::of(signature).className, className) << signature;
        EXPECT_EQ(FunctionName::of(signature).name, name) << signature;
    }
}

}  // namespace
}  // namespace kovira::nuv
