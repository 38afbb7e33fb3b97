/*
 * Tests the build's check on which folder may include which header, by writing a small made-up
 * source tree and reading the complaints.
 */
#include "app/program_test.h"

namespace kovira {
namespace {

using Floors = ProgramTest;

TEST_F(Floors, TheBuildNamesEachIncludeThatDoesNotPointDown) {
    struct Case {
        std::string file;
        std::string header;
        bool isAllowed = false;
    };
    // Pages may include others of their own bundle, as album/index does with album/memory, but not
    // those of another. The path with ".." begins in its own bundle and ends in another, so
    // comparing beginnings is not enough.
    const std::vector<Case> cases{
        {"host/a.h", "<string_view>", true},
        {"host/b.h", R"("runtime/nuv/unit.h")"},
        {"host/c.cpp", "<nlohmann/json.hpp>"},
        {"runtime/a.h", R"("pages/common/theme.h")"},
        {"pages/common/a.h", R"("pages/album/index/page.h")"},
        {"pages/album/index/a.h", R"("pages/album/memory/page.h")", true},
        {"pages/album/index/b.h", R"("pages/common/theme.h")", true},
        {"pages/album/index/c.h", R"("pages/friends/friendlist/page.h")"},
        {"pages/album/index/d.h", R"("pages/album/../friends/friendlist/page.h")"},
        {"pages/album/index/e.h", "<QString>"},
        {"sample/a.h", R"("desktop/phone.h")"},
        {"desktop/a.h", "<QString>", true},
        {"desktop/b.h", "<app/app.h>"},
        {"app/a.h", R"("pages/bundles.h")", true},
    };
    for (const Case& each : cases) {
        write("src/" + each.file, "#pragma once\n#include " + each.header + '\n');
    }

    // One run covers all cases, so each needs a file name of its own to be told apart in the
    // output.
    const Result result = run(CMAKE, {"-DROOT=" + pathOf("").string(), "-P", CHECK_FLOORS});
    EXPECT_EQ(result.exitCode, 1);
    for (const Case& each : cases) {
        // A file must be named exactly when its include is forbidden, so a missed fault and a
        // false alarm both fail.
        EXPECT_EQ(result.err.find(each.file) == std::string::npos, each.isAllowed) << each.file << '\n' << result.err;
    }
}

}  // namespace
}  // namespace kovira
