/*
 * Checks what the stores behind StandIns keep on disk and how they treat files they cannot read.
 * Tests write through one object and read back through another on the same path, so the values
 * have to come from the files. The fixture gives a folder inside a temporary directory that goes
 * away with the test. The final test uses a Store without a file and looks at copying alone.
 */
#include <QTemporaryDir>
#include <fstream>

#include <gmock/gmock.h>

#include "desktop/native/stand_ins.h"
#include "host/value/json.h"

namespace kovira::desktop {
namespace {

class Stores : public testing::Test {
protected:
    static Map user(std::string_view id) { return {{"userinfo", Map{{"userId", id}}}}; }

    QTemporaryDir temporary;
    // Built from temporary, so it must be declared after it. The folder does not exist yet: tests
    // that write files by hand create it first, the others leave that to the stores.
    std::filesystem::path folder = std::filesystem::path(temporary.path().toStdString()) / "stores";
};

TEST_F(Stores, LastAcrossRunsAndKeepUsersApart) {
    const Map friends{{"list", Array{"u2"}}};
    {
        // The inner scope ends this StandIns before the second one opens the same folder.
        StandIns first({.storeFolder = folder, .profile = user("u1")});
        first.userStore().put("invite_reason_on", 1);
        first.deviceStore().put("seen", true);
        first.preferences().put("showSchoolTop", "1");
        first.setFriendListCache(friends);
        first.set(Fact::PrivacyAgreed);
    }
    // No profile is passed, so the one expected next can come from the folder alone.
    StandIns second({.storeFolder = folder});
    EXPECT_EQ(second.profile(), user("u1"));
    EXPECT_EQ(second.userStore().get("invite_reason_on"), Value(1));
    EXPECT_EQ(second.preferences().get("showSchoolTop"), Value("1"));
    EXPECT_EQ(second.friendListCache(), friends);
    EXPECT_TRUE(second.is(Fact::PrivacyAgreed));

    // The same object changes user: what u1 stored must vanish from view, while the device store
    // stays.
    second.setProfile(user("u2"));
    EXPECT_TRUE(second.userStore().get("invite_reason_on").isAbsent());
    EXPECT_TRUE(second.friendListCache().empty());
    EXPECT_EQ(second.deviceStore().get("seen"), Value(true));
}

TEST_F(Stores, TheAvatarMovesWithTheMediaHost) {
    const auto withAvatar = [](const char* url) { return Map{{"userinfo", Map{{"avatar", url}}}}; };
    // The StandIns returned lives until the end of the statement, so each call stands for a new
    // run in which the host may differ.
    const auto startAt = [this](const char* host) { return StandIns({.storeFolder = folder, .mediaHost = host}); };

    startAt("http://localhost:1").setProfile(withAvatar("http://localhost:1/me.png"));
    EXPECT_EQ(startAt("http://localhost:2").profile(), withAvatar("http://localhost:2/me.png"));

    startAt("http://localhost:2").setProfile(withAvatar("http://localhost:22/me.png"));
    EXPECT_EQ(startAt("http://localhost:3").profile(), withAvatar("http://localhost:22/me.png"));
}

TEST_F(Stores, TheirFoldersAreTheOwnersAlone) {
    // Neither folder exists yet, so this one put makes both, and the outer one must be as closed
    // as the inner one.
    StandIns({.storeFolder = folder / "deeper"}).deviceStore().put("seen", true);
    for (const auto& made : {folder, folder / "deeper"}) {
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
    }
    EXPECT_EQ(std::filesystem::status(folder / "deeper/device.json").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Stores, AUserIdCannotNameAnotherFolder) {
    StandIns app({.storeFolder = folder, .profile = user("/../../outside")});
    app.userStore().put("key", 1);
    // The walk starts one level above the folder, so a file that landed beside it would be found.
    // Entries nested deeper than the folder's direct children fail too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.parent_path())) {
        EXPECT_TRUE(entry.path() == folder || entry.path().parent_path() == folder) << entry.path();
    }
}

TEST_F(Stores, ADamagedOneIsSetAsideAndNeverOverwritten) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "device.json";
    // The first round leaves device.json.damaged behind, so the second has to pick another name.
    for (const std::string aside : {"device.json.damaged", "device.json.damaged2"}) {
        // Not valid JSON, and different in each round, so the text kept shows which file was set
        // aside.
        std::ofstream(file) << "{" << aside;
        testing::internal::CaptureStderr();
        Store(file).put("key", 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(aside));

        std::string kept;
        std::ifstream(folder / aside) >> kept;
        EXPECT_EQ(kept, "{" + aside);
        EXPECT_EQ(Store(file).get("key"), Value(1));
    }
}

TEST_F(Stores, KeepNothingTooLargeToReadInAnInstant) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "friends.json";
    const Map small{{"list", Array{"u2"}}};
    // The value alone reaches the limit, so the quotes and the key around it take the file beyond.
    const std::string large(Store::MAX_BYTES, '0');
    // A fraction of the bytes, but more values than a text may hold: the file would not read back.
    Array many;
    for (std::size_t value = 0; value < MAX_JSON_VALUES; ++value) {
        many.add(0);
    }
    for (const Value& list : {Value(large), Value(many)}) {
        SCOPED_TRACE(list.asText() ? "bytes" : "values");
        std::filesystem::remove(file);
        {
            Store store(file);
            store.put("other", 1);
            // A small record is stored first, so that the refused put below must also take away
            // the old value rather than leave it to be read as current.
            store.put("record", small);
            testing::internal::CaptureStderr();
            store.put("record", Map{{"list", list}});
            EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("too large"));
            EXPECT_TRUE(store.get("record").isAbsent());
        }
        EXPECT_LE(std::filesystem::file_size(file), Store::MAX_BYTES);
        // Silence while reading shows that the file left behind is sound and was not taken for a
        // damaged one.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(Store(file).get("record").isAbsent());
        EXPECT_EQ(Store(file).get("other"), Value(1));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }

    // As an earlier version may have left it.
    std::ofstream(file) << R"({"record":")" << large << R"("})";
    // Here the reader meets the oversized file itself, and sets it aside instead of dropping one
    // record.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Store(file).get("record").isAbsent());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("too large"));
    EXPECT_TRUE(std::filesystem::exists(folder / "friends.json.damaged"));
}

TEST_F(Stores, HoldCopies) {
    Store store;
    Map record{{"count", 1}};
    store.put("record", record);
    // Changes the caller's map after the put, and the next line changes a map that was handed out.
    // If either were shared with the store, the count would be 2 or 3.
    record.put("count", 2);
    store.get("record").asMap()->put("count", 3);
    EXPECT_EQ(store.get("record").asMap()->integer("count"), 1);
}

}  // namespace
}  // namespace kovira::desktop
