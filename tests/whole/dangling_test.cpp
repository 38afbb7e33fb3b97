// What the pages name in their sources exists, also where no test or sample reply leads.

#include <QDirIterator>
#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "sample/pictures.h"
#include "support/page_test.h"

namespace kovira {
namespace {

using NothingDangles = PageTest;

/// The pattern's first group, wherever it matches in a file below a folder of the sources.
std::set<std::string> namesIn(const char* folder, const char* pattern) {
    const QRegularExpression expression(pattern);
    std::set<std::string> names;
    for (QDirIterator files(QString(SOURCE_FOLDER) + "/" + folder, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        QFile file(files.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QRegularExpressionMatch& match : expression.globalMatch(QString::fromUtf8(file.readAll()))) {
            names.insert(match.captured(1).toStdString());
        }
    }
    EXPECT_THAT(names, Not(IsEmpty())) << "nothing matches " << pattern;
    return names;
}

TEST_F(NothingDangles, EveryPathHasASampleReply) {
    const std::vector<std::string> served = server.sample().paths();
    // Some pages post below a base path of their own.
    const char* path = R"re("/?((?:ext2?/kovira|prop|pet|group|home|guaguale|school)/[\w/]*\w)")re";
    for (const std::string& name : namesIn("pages", path)) {
        EXPECT_THAT(served, Contains(testing::EndsWith("/" + name)));
    }
}

TEST_F(NothingDangles, EveryPictureHasAStandIn) {
    for (const std::string& name : namesIn("pages", R"re("([^"\s]*\w\.(?:png|webp|jpe?g|gif))")re")) {
        EXPECT_TRUE(sample::hasPicture("/" + name)) << name;
    }
}

TEST_F(NothingDangles, EveryRouteLeadsToAPageOrToTheNativeApp) {
    std::set<std::string> names = namesIn("pages", R"re((?:open|openAndClose|Route\s*\w*)\(?\s*\{\s*"(\w+)")re");
    names.merge(namesIn("sample/data", R"re((?:route\('|"pageName": ")(\w+))re"));
    names.erase(Route::BUNDLE_PAGE);
    for (const std::string& name : names) {
        EXPECT_TRUE(shell().findEntry(name) || std::ranges::count(desktop::StandIns::routeNames(), name)) << name;
    }
}

TEST_F(NothingDangles, EverySampleInputIsOfAnEntry) {
    for (const std::string& entry : server.sample().entries()) {
        EXPECT_EQ(shell().findEntry(entry), entry);
    }
}

}  // namespace
}  // namespace kovira
